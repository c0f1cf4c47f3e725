/*
 * Keeps the tree of nodes, in which a parent owns its children, and derives from it which nodes
 * are active. Moving a node detaches it from one owner, hands it to the next and then refreshes
 * activity, which is what makes the components run or stop. Destruction only queues the node with
 * the scene. Hooks and events work on lists of handles taken beforehand, because the code they
 * call may change the tree.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/World.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

Node::~Node() = default;

Node& Node::Create(std::string name, Ref<Node> parent) {
    std::unique_ptr<Node> node(new Node);
    node->name = std::move(name);
    return Scene::Current().Insert(std::move(node), std::move(parent));
}

Ref<Node> Node::FindInScene(std::string_view name) {
    // Level by level: what is looked up by name is nearly always a root or close to one.
    std::vector<Node*> candidates{&Scene::Current().Top()};
    // The list grows during the walk, so it is read by index; `push_back` could invalidate
    // iterators. An inactive child is passed over with its whole subtree.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (const auto& child : candidates[i]->children) {
            if (!child->active) continue;
            if (child->name == name) return child.get();
            candidates.push_back(child.get());
        }
    }
    return {};
}

Node& Node::Clone(Ref<Node> parent) const {
    const auto& registry = World::Current().Single<ComponentRegistry>();
    return Scene::Current().Insert(NodeBuilder::Copy(*this, registry), std::move(parent));
}

void Node::Destroy() {
    // A second call does nothing, so the node is queued once.
    if (std::exchange(doomed, true)) return;
    Scene::Current().doomed.emplace_back(this);
    Rearranged();
}

void Node::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Rearranged();
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The whole subtree changes before any hook runs, so that no hook sees half of the change. A hook
    // may change activity again, so each call takes a list of its own from those that earlier calls
    // have left, rather than growing a new one.
    thread_local std::vector<std::vector<Ref<Component>>> spare;
    std::vector<Ref<Component>> affected;
    if (!spare.empty()) {
        affected = std::move(spare.back());
        spare.pop_back();
    }
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected) {
        // A handle is empty once its component is gone, which an earlier hook in this loop may
        // have caused.
        if (component) component->Refresh();
    }
    // Emptied before it goes back, so the next call gets a clean list with its storage kept.
    affected.clear();
    spare.push_back(std::move(affected));
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool value = activeSelf && parent != nullptr && parent->active;
    // Activity below depends on this value and on the children's own flags, so nothing in the
    // subtree changes when this doesn't.
    if (value == active) return;
    active = value;
    if (active) ++activations;
    for (const auto& component : components) {
        // Tasks stop during the spread, before any `OnDisable` of this change runs.
        if (!active) component->StopAllTasks();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

Ref<Node> Node::Parent() const {
    // The scene's top node is hidden from callers: a root reports no parent, and `Path` starts at
    // the root.
    return parent != nullptr && !parent->isTop ? parent : nullptr;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node& holder = newParent ? *newParent : Scene::Current().Top();
    if (&holder == parent) return;
    // Moving a node under itself or a descendant would make it own itself. The throw comes before
    // `Detach`, so the tree is left as it was.
    if (holder.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved into itself");

    // Read before the move, while the old parent still determines the pose.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    holder.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        const Vec3 inherited = holder.WorldScale();
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. If the
        // parent is flat on some axis, the division is impossible and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(worldScale / inherited);
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    // The new parent may differ in activity from the old one, so hooks run last, when the node is
    // in place.
    RefreshActivity();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    AnchorsChanged();
    child->InvalidatePose();
    children.push_back(std::move(child));
    ++arrangement;
}

// Needs a parent. The caller receives the ownership: dropping the result deletes the node.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    Rearranged();
    // The slot is already empty, so erasing it deletes nothing. `Rearranged` and `SiblingIndex`
    // come earlier, while `parent` is still set.
    std::exchange(parent, nullptr)->children.erase(slot);
    AnchorsChanged();
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children[static_cast<std::size_t>(index)];
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    // Handles in a separate list let the caller move or destroy children while looping over it.
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int Node::SiblingIndex() const {
    if (parent == nullptr) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    // An index out of range goes to the nearest end: 99 among four children becomes 3.
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Only the siblings between the two places shift. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Rearranged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

Ref<Node> Node::Find(std::string_view path) const {
    // The empty path is the node itself, which also ends the recursion once the last step has
    // matched.
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    if (step == ".") return Find(rest);
    if (step == "..") return parent != nullptr ? parent->Find(rest) : nullptr;
    for (const auto& child : children) {
        if (child->name != step) continue;
        // Siblings may share a name, so a dead end moves on to the next one: "a/b" is found even
        // if only the second "a" has a "b".
        if (Ref<Node> found = child->Find(rest)) return found;
    }
    return {};
}

Node& Node::At(std::string_view path) const {
    const Ref<Node> found = Find(path);
    if (!found) throw std::out_of_range(fmt::format("{} has no \"{}\"", Path(), path));
    return *found;
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Set before `Refresh`, which asks the node whether it is active. On an active node,
    // `OnCreate` and `OnEnable` have their turn before this returns.
    attached.node = this;
    ComponentsChanged();
    attached.Refresh();
    return attached;
}

void Node::Send(const std::function<void(Component&)>& event) {
    std::vector<Ref<Component>> receivers;
    for (const auto& component : components) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        // Disabled components still receive the event; those not yet created or already being
        // disposed don't.
        if (!receiver || receiver->creationOrder == 0 || receiver->disposing) continue;
        Guarded(receiver.Get(), [&] { event(*receiver); });
    }
}

// Walks the live lists, so `visit` must not add or remove components or children. The starting
// node's own components are visited even if it is inactive, and `activeSelf` lets the search work
// below an inactive ancestor.
void Node::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) {
        if (search == Search::IncludeInactive || child->activeSelf) child->VisitComponents(search, visit);
    }
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
