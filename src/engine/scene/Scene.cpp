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
    Node& node = *subtree;
    (parent ? *parent : *top).Adopt(std::move(subtree));
    node.RefreshActivity();
    return node;
}

void Scene::Clear() {
    for (const auto& root : top->children) {
        if (!root->survivesSceneChange) root->Destroy();
    }
}

std::size_t Scene::NodeCount() const {
    std::vector<const Node*> found{top.get()};
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const auto& child : found[i]->children) found.push_back(child.get());
    }
    return found.size() - 1;
}

void Scene::Schedule(Component& component) {
    const bool idle = component.begun && !component.ticks && !component.lateTicks;
    if (!idle && !std::exchange(component.scheduled, true)) arrivals.emplace_back(component);
}

void Scene::BeginNewComponents() {
    const auto order = [](const Ref<Component>& component) { return component->creationOrder; };

    // By index, because a component that begins may bring others.
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        Component* component = arrivals[i].Get();
        if (component == nullptr) continue;
        if (!component->running) {
            component->scheduled = false;
            arrivals[i] = nullptr;
        } else if (!std::exchange(component->begun, true)) {
            Guarded(component, [&] { component->OnBegin(); });
        }
    }

    std::erase_if(scheduled, [](const Ref<Component>& component) {
        if (!component) return true;
        component->scheduled = component->running && (component->ticks || component->lateTicks);
        return !component->scheduled;
    });
    std::erase(arrivals, Ref<Component>());
    if (arrivals.empty()) return;
    std::ranges::move(arrivals, std::back_inserter(scheduled));
    arrivals.clear();
    std::ranges::sort(scheduled, {}, order);
}

void Scene::Tick() {
    CallScheduled(&Component::ticks, &Component::Tick);
}

std::vector<Ref<Component>> Scene::Ticking() const {
    std::vector<Ref<Component>> ticking;
    for (const Ref<Component>& component : scheduled) {
        if (component && component->running && component->ticks) ticking.push_back(component);
    }
    return ticking;
}

void Scene::LateTick() {
    CallScheduled(&Component::lateTicks, &Component::LateTick);
}

void Scene::CallScheduled(bool Component::*wanted, void (Component::*hook)()) {
    for (const Ref<Component>& entry : scheduled) {
        Component* component = entry.Get();
        if (component == nullptr || !component->running || !(component->*wanted)) continue;
        Guarded(component, [&] { (component->*hook)(); });
    }
}

void Scene::DestroyDoomed() {
    // By index, because disposing may doom further nodes.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Node* node = doomed[i].Get();
        if (node == nullptr) continue;
        DisposeWithin(*node);
        MarkDestroyed(*node);
        FreeLater(node->Detach());
    }
    doomed.clear();
    std::exchange(remains, {}).clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& event) {
    auto components = top->GetAllInChildren<Component>();
    std::ranges::sort(components, {},
                      [](const Ref<Component>& component) { return component->creationOrder; });
    for (const Ref<Component>& component : components) {
        if (component && component->running) Guarded(component.Get(), [&] { event(*component); });
    }
}

void Scene::DisposeWithin(Node& subtree) {
    // A hook may move nodes out of the subtree, which saves them, or add to it.
    for (bool disposedAny = true; std::exchange(disposedAny, false);) {
        for (const auto& component : subtree.GetAllInChildren<Component>(Search::IncludeInactive)) {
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
