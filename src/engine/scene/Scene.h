#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Owns every node of the running world, and runs the components' hooks when the frame asks for it.
class Scene {
public:
    static Scene& Current();

    Scene();

    /// Makes a subtree part of the scene, under `parent` or as a root, and runs its creation hooks.
    Node& Insert(std::unique_ptr<Node> subtree, Ref<Node> parent = {});
    /// The nameless node above the roots, for walks over everything.
    Node& Top() const { return *top; }
    /// Leaves this scene for another: destroys each root that does not survive a scene change.
    void Clear();
    std::size_t NodeCount() const;

    // The phases of a frame
    void BeginNewComponents();
    void Tick();
    void LateTick();
    void DestroyDoomed();

    /// The components whose `Tick` the frame calls, in the order that it calls them. A component that
    /// does not override `Tick` leaves the list at its first frame.
    std::vector<Ref<Component>> Ticking() const;

    /// Calls `event` on every running component, in creation order and guarded one by one.
    void Broadcast(const std::function<void(Component&)>& event);
    /// Runs every `OnDispose` and destroys nothing, so that each still finds the others.
    void DisposeAll() { DisposeWithin(*top); }

private:
    friend class Component;
    friend class Node;

    void Schedule(Component& component);
    void FreeLater(std::unique_ptr<Object> object) { remains.push_back(std::move(object)); }
    template <bool Component::*wanted, void (Component::*hook)()>
    void CallScheduled(const std::vector<Component*>& list);
    /// Takes out of the lists every component that has stopped or no longer wants its hook, if any may
    /// have since the last sweep.
    void SweepIfStopped();
    static void DisposeWithin(Node& subtree);
    static void MarkDestroyed(Node& subtree);

    std::unique_ptr<Node> top;
    std::vector<Ref<Component>> arrivals;  ///< Enabled since the last `BeginNewComponents`.
    /// Begun and wanting the hook, in creation order: each walk passes over no component that only
    /// wants the other. A component that is destroyed has stopped, and the lists are swept before its
    /// memory goes, so they hold no pointer that dangles.
    std::vector<Component*> ticking;
    std::vector<Component*> lateTicking;
    /// The lists are swept only when they may hold a component that has stopped, or one that a walk
    /// passed over, so a frame in which none stopped looks at no entry twice.
    std::uint64_t stopsAtSweep = 0;
    bool anyPassedOver = false;
    std::vector<Ref<Node>> doomed;
    std::vector<std::unique_ptr<Object>> remains;  ///< Destroyed, but perhaps still on the call stack.
    std::uint64_t componentsCreated = 0;
};

}  // namespace engine
