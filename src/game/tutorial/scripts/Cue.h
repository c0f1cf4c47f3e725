#pragma once

#include "engine/task/Task.h"
#include "game/Prelude.h"

namespace game {

/// Lets a task wait for an operation that reports its end through an action:
///
///     Cue arrived;
///     worker.MoveTo(point, arrived);
///     co_await arrived.Wait();
class Cue {
public:
    operator Action() const {
        return {kNoOwner, [given = given] { *given = true; }};
    }

    Task Wait() const {
        while (!*given) co_await NextFrame();
    }

private:
    std::shared_ptr<bool> given = std::make_shared<bool>(false);
};

}  // namespace game
