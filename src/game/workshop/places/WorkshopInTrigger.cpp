/*
 * Counts the car bodies inside the trigger, so that the gate moves only when the first enters and
 * the last leaves.
 */
#include "game/workshop/places/WorkshopInTrigger.h"

#include "game/framework/motion/BodyCollision.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"

namespace game {

void WorkshopInTrigger::OnBegin() {
    anim = GameMgr::Instance().sceneMgr->GetScene("Scenes/Building/WorkshopFloor/RoadGate")->Get<Animator>();
}

void WorkshopInTrigger::OnTriggerEnter(BoxCollider& other) {
    // Other colliders stop at `IsCarBody` and leave the count alone.
    if (IsCarBody(other) && count++ == 0) anim->Play("UP");
}

void WorkshopInTrigger::OnTriggerExit(BoxCollider& other) {
    if (IsCarBody(other) && --count == 0) anim->Play("DOWN");
}

}  // namespace game
