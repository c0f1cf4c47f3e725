// The geometry of a node: its pose and its rectangle.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/scene/Node.h"

namespace engine {
namespace {

bool SameBits(Quat a, Quat b) {
    return std::bit_cast<std::array<std::uint32_t, 4>>(a) == std::bit_cast<std::array<std::uint32_t, 4>>(b);
}

const Vec3 kNoScale{1};

/// Neither turned nor scaled. Tested first as the bits that setting no rotation and a scale of 1 stores,
/// which is how nearly every such node holds them; a zero of the other sign compares equal too.
bool Plain(const Quat& rotation, const Vec3& scale) {
    if (std::memcmp(&rotation, &kNoRotation, sizeof(Quat)) == 0 &&
        std::memcmp(&scale, &kNoScale, sizeof(Vec3)) == 0) {
        return true;
    }
    return rotation == kNoRotation && scale == kNoScale;
}

}  // namespace

void Node::SetLocalPosition(Vec3 value) {
    SetAnchoredPosition3D(value - Vec3(AnchorPoint(), 0));
}

void Node::SetLocalRotation(Quat value) {
    rotation = value;
    axesUnder = 0;
    InvalidatePose();
}

void Node::SetLocalScale(Vec3 value) {
    scale = value;
    axesUnder = 0;
    InvalidatePose();
}

void Node::SetPosition(Vec3 value) {
    if (const auto local = parent != nullptr ? parent->ToLocal(value) : value) SetLocalPosition(*local);
}

Quat Node::Rotation() const {
    if (parent == nullptr) return rotation;
    // A product with no rotation is the other rotation, to the bit: most holders turn nothing.
    const Quat above = parent->Rotation();
    if (rotation == kNoRotation) return above;
    return above == kNoRotation ? rotation : above * rotation;
}

void Node::SetRotation(Quat value) {
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Node::WorldScale() const {
    return parent != nullptr ? parent->WorldScale() * scale : scale;
}

const Mat4& Node::WorkOutWorldMatrix() const {
    if (parent != nullptr && Plain(rotation, scale)) {
        // Only moved in its holder, as a part or a box on something is: the holder's axes, and a point.
        const Mat4& above = parent->WorldMatrix();
        const Vec3 place = LocalPosition();
        worldMatrix = above;
        axesUnder = 0;
        worldMatrix[3] = above[0] * place.x + above[1] * place.y + above[2] * place.z + above[3];
        poseIsStale = false;
        poseGeneration = ++poseGenerations;
        return worldMatrix;
    }
    if (parent != nullptr) {
        // The product of the holder's pose and the local one. Every pose keeps (0, 0, 0, 1) as its last row,
        // and so does their product: the terms that a full product would multiply by 0 or by 1 are left
        // out, and the others are summed in the same order, which gives the same matrix for half the work.
        const Vec3 place = LocalPosition();
        const Mat4& above = parent->WorldMatrix();
        // The axes are as they were while the node's turn and scale and the holder's pose are: a car that
        // drives straight on only moves.
        if (axesUnder != parent->poseGeneration) {
            glm::mat3 axes = glm::mat3_cast(rotation);
            // A scale of 1 changes no bit.
            if (scale != kNoScale) {
                for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
            }
            for (int axis = 0; axis < 3; ++axis) {
                const Vec3& part = axes[axis];
                worldMatrix[axis] = above[0] * part.x + above[1] * part.y + above[2] * part.z;
            }
            axesUnder = parent->poseGeneration;
        }
        worldMatrix[3] = above[0] * place.x + above[1] * place.y + above[2] * place.z + above[3];
        poseIsStale = false;
        poseGeneration = ++poseGenerations;
        return worldMatrix;
    }
    Mat4 local = glm::mat4_cast(rotation);
    if (scale != kNoScale) {
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    }
    local[3] = Vec4(LocalPosition(), 1);
    worldMatrix = local;
    axesUnder = 0;
    poseIsStale = false;
    poseGeneration = ++poseGenerations;
    return worldMatrix;
}

std::optional<Vec3> Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Unturned and unscaled, as most holders are, the inverse is no change.
    if (axes == glm::mat3(1)) return worldPoint - Position();
    if (std::abs(glm::determinant(axes)) < 1e-24f) return std::nullopt;
    return glm::inverse(axes) * (worldPoint - Position());
}

const HolderPose& Node::KeepHolder(HolderPose& kept) const {
    // The same steps as `ToLocal` and `Rotation` take, once for each pose of the holder.
    const Mat4& pose = parent->worldMatrix;
    const glm::mat3 axes(pose);
    kept = {.holder = parent,
            .generation = parent->poseGeneration,
            .origin = pose[3],
            .unturned = axes == glm::mat3(1),
            .flat = false,
            .rotation = parent->Rotation()};
    if (!kept.unturned) {
        kept.flat = std::abs(glm::determinant(axes)) < 1e-24f;
        if (!kept.flat) kept.inverse = glm::inverse(axes);
    }
    return kept;
}

void Node::SetWorldPosition(Vec3 value, HolderPose& kept) {
    if (parent == nullptr) return SetLocalPosition(value);
    const HolderPose& holder = Holder(kept);
    if (holder.unturned) return SetLocalPosition(value - holder.origin);
    if (!holder.flat) SetLocalPosition(holder.inverse * (value - holder.origin));
}

Quat Node::WorldRotation(HolderPose& kept) const {
    if (parent == nullptr) return rotation;
    const Quat above = Holder(kept).rotation;
    if (rotation == kNoRotation) return above;
    return above == kNoRotation ? rotation : above * rotation;
}

void Node::SetWorldRotation(Quat value, HolderPose& kept) {
    SetLocalRotation(parent != nullptr ? glm::conjugate(Holder(kept).rotation) * value : value);
}

void Node::SetWorldPose(Vec3 value, const Quat& turn, HolderPose& kept) {
    if (parent == nullptr) {
        SetAnchoredPosition3D(value);
        return SetLocalRotation(turn);
    }
    const HolderPose& holder = Holder(kept);
    if (!kept.turnKept || !SameBits(turn, kept.worldTurn)) {
        kept.turnKept = true;
        kept.worldTurn = turn;
        kept.localTurn = glm::conjugate(holder.rotation) * turn;
    }
    if (holder.flat) return SetLocalRotation(kept.localTurn);
    const Vec3 local = holder.unturned ? value - holder.origin : holder.inverse * (value - holder.origin);
    // One pass down the node's subtree for both changes.
    const Vec3 anchored = local - Vec3(AnchorPoint(), 0);
    if (std::exchange(position, anchored) != anchored) Rearranged();
    if (std::memcmp(&rotation, &kept.localTurn, sizeof(Quat)) != 0) {
        rotation = kept.localTurn;
        axesUnder = 0;
    }
    InvalidatePose();
}

void Node::InvalidatePose() {
    if (std::exchange(poseIsStale, true)) return;
    for (const auto& child : children) child->InvalidatePose();
}

void Node::SetAnchors(const Anchors& value) {
    anchors = value;
    AnchorsChanged();
    InvalidatePose();
    Rearranged();
}

void Node::SetAnchoredPosition3D(Vec3 value) {
    if (std::exchange(position, value) == value) return;
    InvalidatePose();
    Rearranged();
}

void Node::SetSizeDelta(Vec2 value) {
    if (std::exchange(anchors.sizeDelta, value) == value) return;
    InvalidatePose();
    Rearranged();
}

Vec2 Node::Size() const {
    if (parent == nullptr || anchors.min == anchors.max) return anchors.sizeDelta;
    return parent->Size() * (anchors.max - anchors.min) + anchors.sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-anchors.pivot * size, (1.0f - anchors.pivot) * size};
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {ToWorld({min, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max, 0}), ToWorld({max.x, min.y, 0})};
}

}  // namespace engine
