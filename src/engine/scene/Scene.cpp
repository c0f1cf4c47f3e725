/*
 * Keeps the node tree under one hidden top node and drives the components' hooks phase by phase.
 * `Schedule` gathers newcomers in `arrivals`, and `BeginNewComponents` runs their `OnBegin` and
 * merges them by creation order into the two lists that `Tick` and `LateTick` walk. A walk only
 * flags entries that have stopped; `SweepIfStopped` takes them out later, before a merge and
 * before `DestroyDoomed` frees memory.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Scene& Scene::Current() {
    return World::Current().Single<Scene>();
}

Scene::Scene() : top(new Node) {
    top->active = true;
    top->isTop = true;
}

Node& Scene::Insert(std::unique_ptr<Node> subtree, Ref<Node> parent) {
    // Taken before `subtree` hands its pointer over; the node itself stays where it is on the
    // heap.
    Node& node = *subtree;
    (parent ? *parent : *top).Adopt(std::move(subtree));
    node.RefreshActivity();
    return node;
}

void Scene::Clear() {
    // This walk needs `Destroy` to leave `top->children` alone; `DestroyDoomed` does the
    // detaching.
    for (const auto& root : top->children) {
        if (!root->survivesSceneChange) root->Destroy();
    }
}

std::size_t Scene::NodeCount() const {
    // The vector is both queue and result, walked by index because `push_back` may move its
    // elements. Two roots, one with a child, give four entries with the top, so the count is 3.
    std::vector<const Node*> found{top.get()};
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const auto& child : found[i]->children) found.push_back(child.get());
    }
    return found.size() - 1;
}

void Scene::Schedule(Component& component) {
    // A component that has begun and wants neither hook has nothing to wait for. One that has not
    // begun always enters, since its `OnBegin` is due.
    const bool idle = component.begun && !component.ticks && !component.lateTicks;
    // `scheduled` stays true while the component is in `arrivals` or a list, so one that is
    // disabled and enabled again before a sweep is not entered twice.
    if (!idle && !std::exchange(component.scheduled, true)) arrivals.emplace_back(component);
}

void Scene::BeginNewComponents() {
    const auto order = [](const Ref<Component>& component) { return component->creationOrder; };

    // By index, because a component that begins may bring others.
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        Component* component = arrivals[i].Get();
        if (component == nullptr) continue;
        if (!component->running) {
            // Stopped before it could begin: clearing the flag lets `Schedule` take it again. The
            // slot is only emptied, because erasing it here would shift the entries still to be
            // visited.
            component->scheduled = false;
            arrivals[i] = nullptr;
        } else if (!std::exchange(component->begun, true)) {
            Guarded(component, [&] { component->OnBegin(); });
        }
    }

    // Must come before the sizes are taken below, since it shortens the lists.
    SweepIfStopped();
    std::erase(arrivals, Ref<Component>());
    if (arrivals.empty()) return;
    // Each list is in order already: the arrivals, put in order, merge into it.
    std::ranges::sort(arrivals, {}, order);
    // The old sizes mark where the sorted newcomers start. With orders 2, 5, 9 listed and 4, 7
    // arriving, the list reads 2, 5, 9, 4, 7 and merges at index 3 into 2, 4, 5, 7, 9.
    const std::size_t ticks = ticking.size();
    const std::size_t lateTicks = lateTicking.size();
    for (const Ref<Component>& arrival : arrivals) {
        Component* component = arrival.Get();
        component->scheduled = component->ticks || component->lateTicks;
        // One that an arrival's `OnBegin` stopped after the sweep.
        if (!component->running) anyPassedOver = true;
        if (component->ticks) ticking.push_back(component);
        if (component->lateTicks) lateTicking.push_back(component);
    }
    arrivals.clear();
    const auto listed = [](const Component* component) { return component->creationOrder; };
    std::ranges::inplace_merge(ticking, ticking.begin() + static_cast<std::ptrdiff_t>(ticks), {}, listed);
    std::ranges::inplace_merge(lateTicking, lateTicking.begin() + static_cast<std::ptrdiff_t>(lateTicks), {},
                               listed);
}

void Scene::SweepIfStopped() {
    // A stop since the last sweep is enough by itself; the flag is read, and cleared, only when
    // the counter has not moved.
    if (stopsAtSweep == Component::stopsSoFar && !std::exchange(anyPassedOver, false)) return;
    stopsAtSweep = Component::stopsSoFar;
    for (auto [list, wanted] :
         {std::pair{&ticking, &Component::ticks}, {&lateTicking, &Component::lateTicks}}) {
        std::erase_if(*list, [wanted](Component* component) {
            // Worked out from both hooks, so a component in both lists gets the same answer twice.
            // One that now wants only `LateTick` leaves `ticking` but remains scheduled.
            component->scheduled = component->running && (component->ticks || component->lateTicks);
            return !component->running || !(component->*wanted);
        });
    }
}

void Scene::Tick() {
    CallScheduled<&Component::ticks, &Component::Tick>(ticking);
}

std::vector<Ref<Component>> Scene::Ticking() const {
    std::vector<Ref<Component>> wanting;
    for (Component* component : ticking) {
        // The list may still hold entries that stopped since the last sweep.
        if (component->running && component->ticks) wanting.emplace_back(component);
    }
    return wanting;
}

void Scene::LateTick() {
    CallScheduled<&Component::lateTicks, &Component::LateTick>(lateTicking);
}

template <bool Component::*wanted, void (Component::*hook)()>
void Scene::CallScheduled(const std::vector<Component*>& list) {
    // A hook that brings components leaves them in the arrivals: nothing else changes the list.
    for (Component* component : list) {
        // Tested just before the call, so a component stopped by an earlier hook of this walk is
        // not called. Erasing it here would break the loop, so the next sweep does it.
        if (!component->running || !(component->*wanted)) {
            anyPassedOver = true;
            continue;
        }
        Guarded(component, [&] { (component->*hook)(); });
    }
}

void Scene::DestroyDoomed() {
    // By index, because disposing may doom further nodes.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Node* node = doomed[i].Get();
        if (node == nullptr) continue;
        // The order matters: the hooks run while the subtree is still attached and unmarked, and
        // only then is it marked, detached and handed to `remains`.
        DisposeWithin(*node);
        MarkDestroyed(*node);
        FreeLater(node->Detach());
    }
    doomed.clear();
    // What goes now has stopped: the lists let go of it first.
    if (!remains.empty()) SweepIfStopped();
    // The objects are moved out first, so a destructor that calls `FreeLater` adds to an empty
    // member, not to the vector being cleared.
    std::exchange(remains, {}).clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& event) {
    auto components = top->GetAllInChildren<Component>();
    std::ranges::sort(components, {},
                      [](const Ref<Component>& component) { return component->creationOrder; });
    for (const Ref<Component>& component : components) {
        // Checked again for each one, because an earlier `event` may have stopped or destroyed it.
        if (component && component->running) Guarded(component.Get(), [&] { event(*component); });
    }
}

void Scene::DisposeWithin(Node& subtree) {
    // A hook may move nodes out of the subtree, which saves them, or add to it.
    for (bool disposedAny = true; std::exchange(disposedAny, false);) {
        for (const auto& component : subtree.GetAllInChildren<Component>(Search::IncludeInactive)) {
            // The list was gathered before the hooks of this pass ran, so a component may since
            // have gone, begun disposing or moved out. Passes repeat until one disposes nothing,
            // which relies on `Dispose` setting `disposing`.
            if (!component || component->disposing || !component->node->IsWithin(subtree)) continue;
            component->Dispose();
            disposedAny = true;
        }
    }
}

void Scene::MarkDestroyed(Node& subtree) {
    subtree.MarkDestroyed();
    subtree.active = false;
    for (const auto& component : subtree.components) component->MarkDestroyed();
    for (const auto& child : subtree.children) MarkDestroyed(*child);
}

}  // namespace engine
