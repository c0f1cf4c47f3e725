#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Whether a box is a car's body, the tag that gates, doors and other cars look for.
inline bool IsCarBody(const BoxCollider& box) {
    return box.GetNode().tag == "CarBody";
}

/// On a car's "bodyTrigger": passes its contacts on to the car's controller.
class BodyCollision : public Component {
public:
    using TriggerCallBack = Callback<BoxCollider&>;

    void Init(TriggerCallBack enter, TriggerCallBack exit = {}) {
        triggerEnter = std::move(enter);
        triggerExit = std::move(exit);
    }

private:
    void OnTriggerEnter(BoxCollider& other) override { triggerEnter(other); }
    void OnTriggerExit(BoxCollider& other) override { triggerExit(other); }

    TriggerCallBack triggerEnter;
    TriggerCallBack triggerExit;
};

}  // namespace game
