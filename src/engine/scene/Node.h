#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Keep { LocalPose, WorldPose };

class Node;

/// What placing a node in the world takes from its holder, kept by whatever places a node in every frame
/// for as long as the holder stays where it is.
struct HolderPose {
    const Node* holder = nullptr;
    std::uint64_t generation = 0;
    Vec3 origin{0};
    glm::mat3 inverse{1};
    bool unturned = true;  ///< Neither turned nor scaled: no inverse is needed.
    bool flat = false;     ///< Scaled to nothing along an axis: nothing can be placed in it.
    Quat rotation = kNoRotation;
    /// The last turn in the world given for a node in it, and that turn in the holder: along a straight
    /// stretch a follower gives the same one in frame after frame.
    bool turnKept = false;
    Quat worldTurn = kNoRotation;
    Quat localTurn = kNoRotation;
};

enum class Search { ActiveOnly, IncludeInactive };

/// Where a widget sits in its parent's rectangle. The defaults suit every node that is no widget.
struct Anchors {
    Vec2 min{0.5f};  ///< Fractions of the parent's rectangle, from its bottom left.
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};   ///< The fraction of its own rectangle that the node's position marks.
    Vec2 sizeDelta{0};  ///< Its size beyond the span of the anchors.
};

/// One object of the scene: a name, a pose, a rectangle, ordered children and components.
class Node final : public Object {
public:
    /// A new, empty, active node: the last child of `parent`, or a root of the scene.
    static Node& Create(std::string name, Ref<Node> parent = {});
    /// The first active node of that name anywhere in the scene.
    static Ref<Node> FindInScene(std::string_view name);
    /// A copy of this subtree with the described fields of its components, under `parent` or as a root.
    Node& Clone(Ref<Node> parent = {}) const;
    /// Takes effect at the end of the frame: until then the node is still counted and found.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }

    ~Node() override;

    std::string name;
    std::string tag;
    int layer = 0;
    bool survivesSceneChange = false;  ///< Meaningful on a root.

    // Activity
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }  ///< Itself and every ancestor.
    /// Counts the nodes that have become active, in every scene, so that what waits for a node to show
    /// can see whether any has.
    static std::uint64_t Activations() { return activations; }
    void SetActive(bool value);

    // Hierarchy
    Ref<Node> Parent() const;
    void SetParent(Ref<Node> newParent, Keep keep = Keep::LocalPose);
    bool IsWithin(const Node& ancestor) const;  ///< True for the node itself too.
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const;
    /// A snapshot, which stays safe to walk while the hierarchy changes.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped to the valid range.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Changes whenever anything that placing this node's children could read changes: which
    /// children it has and in what order, and their activity, rectangles and components; also its own
    /// components. Its own size is not counted, since its parent may change it without a word.
    std::uint32_t ArrangementRevision() const { return arrangement; }

    /// The descendant at a path such as "Content/OkButton", active or not; empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// The same for a descendant that must exist.
    Node& At(std::string_view path) const;
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    // Components. A lookup matches base classes too.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) return match;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// The component of the descendant at `path`; both must exist.
    template <class T>
    T& At(std::string_view path) const {
        const Node& holder = At(path);
        const Ref<T> component = holder.Get<T>();
        if (!component) holder.ThrowMissing(typeid(T));
        return *component;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* holder = this; holder != nullptr; holder = holder->parent) {
            if (Ref<T> match = holder->Get<T>()) return match;
        }
        return {};
    }
    /// On this node and its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        VisitComponents(search, [&](Component& component) {
            if (T* match = As<T>(component)) matches.emplace_back(match);
        });
        return matches;
    }
    /// The first of those.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return FirstInChildren<T>(search);
    }
    /// For the engine's own walks, during which nothing is added or removed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Calls `event` on each component of this node that has been created, guarded one by one.
    void Send(const std::function<void(Component&)>& event);

    // Pose in the parent's space
    Vec3 LocalPosition() const { return position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEuler() const { return ToEuler(rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    // Pose in the world
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 value);  ///< Does nothing below a scale of 0.
    Quat Rotation() const;
    void SetRotation(Quat value);
    /// The same as the two above, with what they need of the holder kept in `kept` until it moves.
    void SetWorldPosition(Vec3 value, HolderPose& kept);
    void SetWorldRotation(Quat value, HolderPose& kept);
    Quat WorldRotation(HolderPose& kept) const;
    /// Both at once: the same pose as `SetWorldPosition` then `SetWorldRotation` give.
    void SetWorldPose(Vec3 position, const Quat& rotation, HolderPose& kept);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    /// Along and about the node's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation * FromEuler(degrees))); }
    const Mat4& WorldMatrix() const { return poseIsStale ? WorkOutWorldMatrix() : worldMatrix; }
    /// Changes each time the world matrix is worked out anew, and is never the same for two nodes: what is
    /// derived from the node's pose in the world holds while this stays. Read after `WorldMatrix`.
    std::uint64_t PoseGeneration() const { return poseGeneration; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// Nothing when a scale of 0 has flattened the node.
    std::optional<Vec3> ToLocal(Vec3 worldPoint) const;

    // Rectangle
    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& value);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { SetAnchoredPosition3D({value, position.z}); }
    Vec3 AnchoredPosition3D() const { return position; }
    void SetAnchoredPosition3D(Vec3 value);
    Vec2 SizeDelta() const { return anchors.sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value) { SetSizeDelta(anchors.sizeDelta + value - Size()); }
    /// Around the pivot, in the node's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class Component;
    friend class Scene;
    friend class NodeBuilder;

    Node() = default;

    /// The component as a `T`, or null. A final class is told by its type alone, which is cheaper than
    /// a cast that climbs the component's bases.
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    template <class T>
    T* FirstInChildren(Search search) const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) return match;
        }
        for (const auto& child : children) {
            if (search == Search::ActiveOnly && !child->activeSelf) continue;
            if (T* match = child->FirstInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    Component& Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void InvalidatePose();
    /// This node's rectangle, activity or components changed, which its parent's arrangement counts.
    void Rearranged() {
        if (parent != nullptr) ++parent->arrangement;
    }
    void ComponentsChanged() {
        ++arrangement;
        Rearranged();
    }
    /// The point of the parent's rectangle that the anchors and the pivot mark, from the parent's pivot.
    Vec2 AnchorPoint() const {
        if (parent == nullptr) return Vec2(0);
        // What the anchors and the pivots give is kept until any node's anchors or parent change: that
        // happens as windows are built, and nodes are placed many times in every frame.
        if (anchorsKept != anchorChanges) {
            anchorsKept = anchorChanges;
            anchorFraction =
                anchors.min + (anchors.max - anchors.min) * anchors.pivot - parent->anchors.pivot;
            atParentPivot = anchorFraction == Vec2(0);
        }
        return atParentPivot ? anchorFraction : anchorFraction * parent->Size();
    }
    static void AnchorsChanged() { ++anchorChanges; }
    /// For a stale pose.
    const Mat4& WorkOutWorldMatrix() const;
    const HolderPose& Holder(HolderPose& kept) const {
        parent->WorldMatrix();  // Brings the generation up to date.
        if (kept.holder == parent && kept.generation == parent->poseGeneration) return kept;
        return KeepHolder(kept);
    }
    /// For a holder that moved, or another one.
    const HolderPose& KeepHolder(HolderPose& kept) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 position{0};  ///< From the anchor point.
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    Anchors anchors;
    mutable Mat4 worldMatrix{1};
    mutable bool poseIsStale = true;  ///< A stale node has only stale descendants.
    mutable std::uint64_t poseGeneration = 0;
    /// The generation of the holder's world matrix under which the world matrix's axes were worked out
    /// from the turn and the scale as they still are; 0 when they changed since.
    mutable std::uint64_t axesUnder = 0;
    static inline std::uint64_t poseGenerations = 0;
    mutable Vec2 anchorFraction{0};  ///< Of the parent's size, while `anchorsKept` is current.
    mutable bool atParentPivot = true;
    mutable std::uint64_t anchorsKept = 0;
    static inline std::uint64_t anchorChanges = 1;

    std::uint32_t arrangement = 0;
    bool activeSelf = true;
    bool active = false;
    static inline std::uint64_t activations = 0;
    bool doomed = false;
    bool isTop = false;  ///< The scene's own node, which no root shows as its parent.
};

}  // namespace engine
