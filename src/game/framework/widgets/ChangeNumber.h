#pragma once

#include <boost/describe/class.hpp>

#include "engine/ui/Text.h"
#include "game/framework/widgets/ChangeType.h"

namespace game {

/// Runs a number, and the text that shows it, from one value to another. A new run replaces the
/// running one, whose callback is dropped. Once in time or long mode it stays there.
class ChangeNumber : public Component {
public:
    /// From the current value.
    void ChangeTo(int target, Seconds duration, Action done = {});
    /// From the integer that `text` shows, or else from the last run's start.
    void ChangeTo(Ref<Text> text, int target, Seconds duration, Action done = {});
    void ChangeTo(Ref<Text> text, int from, int target, Seconds duration, Action done = {});
    /// Always linear, and shown the way money is.
    void ChangeLong(Ref<Text> text, std::int64_t from, std::int64_t target, Seconds duration,
                    Action done = {});

    /// Shows seconds as "mm:ss" on the text beside it.
    void InitToTime();
    void ChangeToTime(int from, int target, Seconds duration, Action done = {});

    /// The restless needle at top speed: up and down by one or two, until something else starts.
    void MaxSpeed();
    /// Where it stands, without the callback.
    void StopChange() { isStartChange = false; }
    bool IsChanging() const { return isStartChange; }

    ChangeType changeType = ChangeType::Linear;
    int currTime = 0;  ///< The value reached, except in long mode.

private:
    void Tick() override;
    void Start(ChangeTypeBase run, Action done);
    void Show(std::int64_t value) const;

    Ref<Text> mText;
    ChangeTypeBase changeText;
    Action callBack;
    Seconds time = 0;
    int startNum = 0;
    std::int64_t currLong = 0;
    int randome = -1;  ///< Against the direction of the next jitter.
    bool isStartChange = false;
    bool isTime = false;
    bool isLong = false;

    BOOST_DESCRIBE_CLASS(ChangeNumber, (), (changeType), (), ())
};

}  // namespace game
