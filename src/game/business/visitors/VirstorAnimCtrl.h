#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/business/visitors/VisitorInfo.h"

namespace game {

/// Walks a visitor straight to a point and plays its animator. Visitors pass through each other.
class VirstorAnimCtrl : public Component {
public:
    /// Within this of its target a visitor has arrived.
    static constexpr float kArrival = 0.01f;

    /// The animator's speed times the speed factor, for the rest of the visit.
    void InitData(float speedFactor);
    void RestAniSpeed();
    /// A cross-fade to "Walk" for the walk and to "Stand" for every other state.
    void DoPlayAni(VisitorState state);

    /// Facing the target at once; `arrived` runs on the target.
    void MoveToTarget(Vec3 target, Action arrived, float speed);
    void MoveStop();
    bool IsMove() const { return isMove; }

    Ref<Animator> animator;

private:
    static constexpr Seconds kAnimFadeTime = 0.1f;

    void OnCreate() override;
    void Tick() override;

    float orgAniSpeed = 1;
    bool isMove = false;
    Vec3 targetPos{0};  ///< In the space of the visitor's holder.
    float moveSpeed = 0;
    Action moveCall;
};

}  // namespace game
