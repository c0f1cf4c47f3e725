#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

/// Holds the gate up while any car is in its trigger.
class WorkshopInTrigger : public Component {
private:
    void OnBegin() override;
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerExit(BoxCollider& other) override;

    int count = 0;
    Ref<Animator> anim;
};

}  // namespace game
