#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/task/Task.h"

namespace engine {

class BoxCollider;
class Node;
struct PointerEvent;

/// A behaviour attached to a node, which owns it. Add one with `Node::Add<T>()`.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Created, enabled and on an active node: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Takes the component off its node at once. Its memory lasts until the frame ends, so it may
    /// remove itself.
    void Remove();

    /// Runs `task` up to its first wait. It dies for good when this component is removed or its node
    /// becomes inactive; on an inactive node it never starts.
    TaskHandle StartTask(Task task);
    /// The same, but the task survives deactivation and ends only with the component.
    TaskHandle StartLastingTask(Task task);
    /// A task that runs `call` after `delay` of game time, or in the next frame when that is 0 or less.
    TaskHandle DelayCall(Seconds delay, std::function<void()> call);
    /// Lasting tasks go on.
    void StopAllTasks();

    std::string Describe() const override;

    // Events that the engine sends to the components of one node.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    virtual void OnParticlesStopped() {}
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

    // Events that reach every running component.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

protected:
    /// Inside the add or the instantiate on an active node, otherwise at its first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once before the first `Tick`, and never inside the add.
    virtual void OnBegin() {}
    virtual void OnDisable() {}
    /// When a created component is removed or its node destroyed; handles to it still work here.
    virtual void OnDispose() {}

private:
    friend class Node;
    friend class Scene;
    friend class TaskScheduler;

    // Override these to be called every frame, in creation order. They are private because the
    // versions here take the component off the frame's list: idle components then cost nothing.
    virtual void Tick() { ticks = false; }
    virtual void LateTick() { lateTicks = false; }

    /// Runs whichever of the creation, enabling and disabling hooks the current state calls for.
    void Refresh();
    void Dispose();

    Node* node = nullptr;
    std::uint64_t creationOrder = 0;  ///< 0 until `OnCreate`.
    int taskCount = 0;
    bool enabled = true;
    bool running = false;
    bool begun = false;
    bool disposing = false;
    bool ticks = true;
    bool lateTicks = true;
    bool scheduled = false;
    /// Counts the components that have stopped running, in any world.
    inline static std::uint64_t stopsSoFar = 0;
};

}  // namespace engine
