/*
 * Runs coroutine tasks for components. `Start` runs a task up to its first wait, where
 * `Waiter::Park` records in the shared `TaskState` what to resume and when; `Run` then collects
 * the due tasks and resumes them in the order they parked. Ending a task only sets a flag, and the
 * sweep at the end of `Run` lets go of it, so a task can be stopped while it or others are
 * running.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/World.h"
#include "engine/core/FrameClock.h"

namespace engine {
namespace {

constexpr double kRounding = 1e-5;  // Thirty frames make a second.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

struct detail::TaskState {
    Task root;
    Ref<Component> owner;
    TaskScheduler::Lifetime lifetime;
    TaskScheduler* scheduler = nullptr;
    bool ended = false;  ///< Its frames are freed later, since it may be running just now.

    void End() {
        if (!std::exchange(ended, true)) scheduler->anyEnded = true;
    }

    // The innermost suspended coroutine, which is not the root's while a task awaits another.
    std::coroutine_handle<> waiting;
    WaitKind kind = WaitKind::NextFrame;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    std::uint64_t waitOrder = 0;

    bool IsDue(const FrameClock& clock, bool endOfFrame) const {
        if (ended || endOfFrame != (kind == WaitKind::EndOfFrame)) return false;
        if (endOfFrame) return true;
        const double now = kind == WaitKind::RealTime ? clock.realElapsed : clock.elapsed;
        // The frame test makes even `Wait(0)` last until a later frame. A wait of 0.1 parked at
        // 2.0 has `dueTime` 2.1 and is due from about 2.09999, so a small rounding error does not
        // cost a frame.
        return clock.frame > waitFrame && now + kRounding >= dueTime;
    }
};

void detail::Waiter::Park(TaskState& state, std::coroutine_handle<> waiting) const {
    state.waiting = waiting;
    state.kind = kind;
    state.dueTime = (kind == WaitKind::RealTime ? Time::RealElapsed() : Time::Elapsed()) + seconds;
    state.waitFrame = Time::Frame();
    TaskScheduler& scheduler = *state.scheduler;
    state.waitOrder = ++scheduler.waitsSoFar;
    if (kind == WaitKind::EndOfFrame) {
        scheduler.anyAtEndOfFrame = true;
    } else {
        scheduler.NoteDue(state);
    }
}

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    // Control passes straight to the awaiting coroutine. A root task has the no-op coroutine as
    // caller, so `resume` returns to the scheduler.
    return finished.promise().caller;
}

std::coroutine_handle<> Task::await_suspend(Handle caller) const {
    // The inner task shares the outer one's state, so its waits park the whole chain. This must be
    // set before it runs, as `Park` goes through it.
    handle.promise().state = caller.promise().state;
    handle.promise().caller = caller;
    return handle;
}

void Task::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

bool TaskHandle::IsRunning() const {
    const auto task = state.lock();
    return task && !task->ended;
}

void TaskHandle::Stop() {
    if (const auto task = state.lock()) task->End();
}

// Looks once a frame; an empty or ended handle finishes it without a wait.
Task WaitFor(TaskHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

TaskScheduler& TaskScheduler::Current() {
    return World::Current().Single<TaskScheduler>();
}

TaskHandle TaskScheduler::Start(Component& owner, Task task, Lifetime lifetime) {
    const auto state = std::make_shared<detail::TaskState>(std::move(task), owner, lifetime);
    // Needed before `Resume` below, because the first wait reaches the scheduler through this
    // pointer. The first step runs inside this call, so the task may have ended when the handle is
    // returned.
    state->root.handle.promise().state = state.get();
    state->scheduler = this;
    state->waiting = state->root.handle;
    tasks.push_back(state);
    ++owner.taskCount;
    Resume(*state);

    TaskHandle handle;
    handle.state = state;
    return handle;
}

void TaskScheduler::StopOwnedBy(const Component& owner, Lifetime ended) {
    if (owner.taskCount == 0) return;
    for (const auto& task : tasks) {
        // Relies on the enum's order: `WhileAlive` stops both kinds, `WhileActive` only its own.
        if (task->owner.Get() == &owner && task->lifetime <= ended) task->End();
    }
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(std::ranges::count(tasks, false, &detail::TaskState::ended));
}

void TaskScheduler::NoteDue(const detail::TaskState& state) {
    double& first = state.kind == detail::WaitKind::RealTime ? firstRealDue : firstGameDue;
    first = std::min(first, state.dueTime);
}

void TaskScheduler::Run(bool endOfFrame) {
    const FrameClock& clock = World::Current().Single<FrameClock>();
    // Only a wait for the end of the frame makes a task due then, so a frame without one looks at none,
    // and nor does a frame before the earliest time that a task waits for.
    const bool looks = endOfFrame ? std::exchange(anyAtEndOfFrame, false)
                                  : clock.elapsed + kRounding >= firstGameDue ||
                                        clock.realElapsed + kRounding >= firstRealDue;
    if (looks) {
        std::vector<detail::TaskState*> due = std::exchange(spareDue, {});
        // Reset, then lowered again by the tasks not yet due and by those that park anew. With
        // waits for 3.0 and 5.0, a run at 3.0 leaves 5.0; if the resumed task then waits one
        // second, `Park` makes it 4.0.
        if (!endOfFrame) firstGameDue = firstRealDue = kNever;
        for (const auto& task : tasks) {
            if (task->IsDue(clock, endOfFrame)) {
                // Plain pointers will do, since `tasks` keeps ended states until the sweep. A
                // separate list also lets a resumed task start others, which grows `tasks`.
                due.push_back(task.get());
            } else if (!endOfFrame && !task->ended && task->kind != detail::WaitKind::EndOfFrame) {
                NoteDue(*task);
            }
        }
        std::ranges::sort(due, {}, &detail::TaskState::waitOrder);
        for (detail::TaskState* task : due) {
            // A task resumed earlier in this loop may have stopped this one.
            if (!task->ended) Resume(*task);
        }
        due.clear();
        spareDue = std::move(due);
    }
    if (!std::exchange(anyEnded, false)) return;

    // A frame's destructors may start or stop tasks, so they run only once the list is whole again.
    std::vector<std::shared_ptr<detail::TaskState>> finished;
    for (const auto& task : tasks) {
        if (!task->ended) continue;
        if (task->owner) --task->owner->taskCount;
        // This second owner keeps the states alive through the erasing; they are let go when
        // `finished` leaves scope.
        finished.push_back(task);
    }
    if (!finished.empty()) std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void TaskScheduler::Resume(detail::TaskState& state) {
    // The task may remove its owner, whose memory lasts long enough to name it in a report.
    const Component* owner = state.owner.Get();
    state.waiting.resume();
    if (!state.root.handle.done()) return;
    // Marked ended first, since a coroutine that is done must not be resumed. `await_resume` then
    // rethrows what escaped the task, inside the guard.
    state.End();
    Guarded(owner, [&] { state.root.await_resume(); });
}

}  // namespace engine
