#pragma once

#include "engine/task/Task.h"
#include "game/Prelude.h"

namespace game {

/// Work that the bundle manager advances frame by frame.
class ResourceAsyncOperation {
public:
    virtual ~ResourceAsyncOperation() = default;

    bool IsDone() const { return isOver; }
    /// From 0 to 1.
    virtual float Progress() const { return isOver ? 1.0f : 0.0f; }

    /// The caller keeps the operation alive while it waits.
    Task Finished() const {
        while (!isOver) co_await NextFrame();
    }

protected:
    bool isOver = false;
};

}  // namespace game
