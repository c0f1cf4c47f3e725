/*
 * Turns changes of the enabled flag, of the node's activity and of disposal into hook calls. The
 * methods here set flags and leave it to `Refresh` to compare the wanted state with the running
 * one. Tasks go to the scheduler with the component as their owner, so that they can be stopped
 * together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {

Task CallAfter(Seconds delay, std::function<void()> call) {
    co_await Wait(delay);
    call();
}

}  // namespace

void Component::SetEnabled(bool value) {
    const bool changed = std::exchange(enabled, value) != value;
    if (node == nullptr) return;
    if (changed) node->ComponentsChanged();
    Refresh();
}

void Component::Remove() {
    // A call from a hook that runs during disposal ends here, so the slot is given up once.
    if (disposing) return;
    Dispose();
    MarkDestroyed();
    const auto slot = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
    // The scene takes ownership before the slot is erased; erasing a slot that still owned the
    // component would delete it in the middle of its own method.
    Scene::Current().FreeLater(std::move(*slot));
    node->components.erase(slot);
    node->ComponentsChanged();
}

TaskHandle Component::StartTask(Task task) {
    if (disposing || !node->IsActive()) return {};
    return TaskScheduler::Current().Start(*this, std::move(task), TaskScheduler::Lifetime::WhileActive);
}

TaskHandle Component::StartLastingTask(Task task) {
    if (disposing) return {};
    return TaskScheduler::Current().Start(*this, std::move(task), TaskScheduler::Lifetime::WhileAlive);
}

TaskHandle Component::DelayCall(Seconds delay, std::function<void()> call) {
    return StartTask(CallAfter(delay, std::move(call)));
}

void Component::StopAllTasks() {
    TaskScheduler::Current().StopOwnedBy(*this, TaskScheduler::Lifetime::WhileActive);
}

std::string Component::Describe() const {
    return node != nullptr ? node->Path() + " (" + Object::Describe() + ")" : Object::Describe();
}

void Component::Refresh() {
    if (creationOrder == 0 && !disposing && node->IsActive()) {
        // Numbered before the hook runs, so a nested `Refresh` from `OnCreate` doesn't create it
        // again.
        creationOrder = ++Scene::Current().componentsCreated;
        Guarded(this, [&] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may itself have disabled or removed the component.
    const bool shouldRun = enabled && !disposing && node->IsActive();
    if (shouldRun == running) return;

    running = shouldRun;
    if (running) Scene::Current().Schedule(*this);
    if (!running) ++stopsSoFar;
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::Dispose() {
    if (std::exchange(disposing, true)) return;
    TaskScheduler::Current().StopOwnedBy(*this, TaskScheduler::Lifetime::WhileAlive);
    // With `disposing` set, this can only stop the component, so `OnDisable` comes before
    // `OnDispose`.
    Refresh();
    if (creationOrder != 0) Guarded(this, [&] { OnDispose(); });
}

}  // namespace engine
