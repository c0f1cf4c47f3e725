/*
 * Moves a visitor in a straight line, one step per Tick, and fades and scales its animation.
 * MoveToTarget stores the goal, speed and callback; Tick works them off and runs the callback once
 * on arrival.
 */
#include "game/business/visitors/VirstorAnimCtrl.h"

#include "game/business/visitors/GameConstant.h"

namespace game {

void VirstorAnimCtrl::OnCreate() {
    animator = GetNode().GetInChildren<Animator>(Search::IncludeInactive);
    if (animator) orgAniSpeed = animator->speed;
}

void VirstorAnimCtrl::InitData(float speedFactor) {
    if (animator) animator->speed = orgAniSpeed * speedFactor;
}

void VirstorAnimCtrl::RestAniSpeed() {
    if (animator) animator->speed = orgAniSpeed;
}

void VirstorAnimCtrl::DoPlayAni(VisitorState state) {
    if (!animator) return;
    animator->CrossFade(
        state == VisitorState::walk ? GameConstant::Virstor_Walk_Ani : GameConstant::Virstor_Stand_Ani,
        kAnimFadeTime);
}

void VirstorAnimCtrl::MoveToTarget(Vec3 target, Action arrived, float speed) {
    // Walked in the holder's space, which a step then need not convert.
    const Ref<Node> holder = GetNode().Parent();
    const std::optional<Vec3> local = holder ? holder->ToLocal(target) : std::optional<Vec3>(target);
    targetPos = local.value_or(target);
    moveCall = std::move(arrived);
    moveSpeed = speed;
    isMove = true;
    Node& walker = GetNode();
    const Vec3 ahead(target.x, walker.Position().y, target.z);
    // Standing on the target leaves no direction to face, so the turn is skipped.
    if (glm::distance(ahead, walker.Position()) > kArrival) walker.LookAt(ahead);
}

void VirstorAnimCtrl::MoveStop() {
    isMove = false;
    moveSpeed = 0;
}

void VirstorAnimCtrl::Tick() {
    if (!isMove) return;
    Node& walker = GetNode();
    const Vec3 from = walker.LocalPosition();
    const float left = glm::distance(from, targetPos);
    const float step = Time::Delta() * moveSpeed;
    // A target that is within reach, also from the start, counts as reached.
    if (left - step > kArrival) {
        // With 2 left and a step of 0.5, this covers a quarter of the remaining line.
        walker.SetLocalPosition(from + (targetPos - from) * (step / left));
        return;
    }
    walker.SetLocalPosition(targetPos);
    isMove = false;
    // The callback is taken out and isMove cleared first, because it may call MoveToTarget again,
    // and clearing them afterwards would wipe out that new walk.
    const Action arrived = std::move(moveCall);
    moveCall = {};
    arrived();
}

}  // namespace game
