#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Tumbles a flying reward icon, each at a pace of its own.
class AwardGold : public Component {
    static constexpr float kRotateSpeed = 3;

    void OnCreate() override {
        for (int axis = 0; axis < 3; ++axis) rotate[axis] = Random::Range(0.0f, 360.0f);
    }
    void Tick() override { GetNode().Rotate(rotate * kRotateSpeed * Time::Delta()); }

    Vec3 rotate{0};  ///< Degrees a second, before the speed factor.
};

}  // namespace game
