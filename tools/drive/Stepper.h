#pragma once

#include <functional>

namespace drive {

/// Whatever plays a game frame by frame, 30 to the second.
class Stepper {
public:
    virtual void Step() = 0;

    void Wait(double seconds);
    /// Plays until `holds`; false when it still does not after `limit` seconds.
    bool RunUntil(const std::function<bool()>& holds, double limit);

protected:
    ~Stepper() = default;

private:
    /// Throws when there is no game for `holds` to look at.
    virtual void RequireRunning() const {}
};

}  // namespace drive
