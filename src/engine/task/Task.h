#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

namespace detail {

struct TaskState;
enum class WaitKind { NextFrame, GameTime, RealTime, EndOfFrame };

/// Parks the running task until the wait is over.
struct Waiter {
    WaitKind kind;
    Seconds seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Park(*waiting.promise().state, waiting);
    }
    void await_resume() const {}

private:
    void Park(TaskState& state, std::coroutine_handle<> waiting) const;
};

}  // namespace detail

/// A sequence that waits between its steps. Start one with `Component::StartTask`, or `co_await` it
/// from another. A coroutine takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::TaskState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    // Awaiting a task runs it as part of the awaiting one: they stop together and share exceptions.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class TaskScheduler;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Refers to a started task without keeping it alive.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// Safe on an empty or finished handle, and from inside the task, which then ends at its next wait.
    void Stop();

private:
    friend class TaskScheduler;

    std::weak_ptr<detail::TaskState> state;
};

/// Until a later frame's task phase.
inline detail::Waiter NextFrame() {
    return {detail::WaitKind::NextFrame};
}

/// Game time, and never less than until the next frame.
inline detail::Waiter Wait(Seconds seconds) {
    return {detail::WaitKind::GameTime, seconds};
}

/// Real time, whatever the game's time scale.
inline detail::Waiter WaitRealTime(Seconds seconds) {
    return {detail::WaitKind::RealTime, seconds};
}

/// Until this frame's ticks, tasks and tweens have all run.
inline detail::Waiter EndOfFrame() {
    return {detail::WaitKind::EndOfFrame};
}

/// Until a task that was started elsewhere has ended.
Task WaitFor(TaskHandle other);

}  // namespace engine
