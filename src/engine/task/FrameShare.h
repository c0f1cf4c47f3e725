#pragma once

#include <optional>

#include "engine/task/Task.h"

namespace engine {

/// Lets a task of many short steps take as many of them a frame as fit in a share of the frame's time,
/// by the application's clock, so that the work ends sooner and the frames still come. Where frames
/// are not timed it takes one step a frame. A step that starts inside the share is never cut short.
class FrameShare {
public:
    explicit FrameShare(Seconds share);

    /// Whether the time since the task last woke leaves room for another step in this frame.
    bool HasRoom() const;

    /// `co_await` after each step: goes on at once while there is room, else in the next frame.
    auto NextStep() { return Resumption{*this, HasRoom()}; }
    /// `co_await` to wait for the next frame whatever the room; the share starts again there.
    auto NextFrame() { return Resumption{*this, false}; }

private:
    struct Resumption {
        FrameShare& share;
        bool goesOn;

        bool await_ready() const { return goesOn; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) const {
            engine::NextFrame().await_suspend(waiting);
        }
        void await_resume() const {
            if (!goesOn) share.woke = Reading();
        }
    };

    static std::optional<double> Reading();

    Seconds share;
    std::optional<double> woke;
};

}  // namespace engine
