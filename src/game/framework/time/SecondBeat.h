#pragma once

#include <utility>

#include "game/Prelude.h"

namespace game {

/// Counts real seconds for something that asks in every frame. A long frame is still one beat.
class SecondBeat {
public:
    /// Whether the real clock shows another whole second than at the last call, or than 0 at the first.
    bool Beats() {
        const auto second = static_cast<std::int64_t>(Time::RealElapsed());
        return std::exchange(secLast, second) != second;
    }

private:
    std::int64_t secLast = 0;
};

}  // namespace game
