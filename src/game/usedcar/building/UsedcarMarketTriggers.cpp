/*
 * Plays a door's clips from a count of the car bodies in its trigger: going from 0 to 1 opens it,
 * going from 1 to 0 closes it, and changes in between leave it alone, so two overlapping cars open
 * it once.
 */
#include "game/usedcar/building/UsedcarMarketTriggers.h"

#include <fmt/format.h>

#include "game/framework/motion/BodyCollision.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"

namespace game {

void UsedcarMarketTrigger::OnBegin() {
    const Ref<Node> found = GameMgr::Instance().sceneMgr->GetScene(
        fmt::format("Scenes/Building/AutoMarketCarRoom/Unlock/{}", door.path));
    if (found) animator = found->GetInChildren<Animator>(Search::IncludeInactive);
}

void UsedcarMarketTrigger::OnTriggerEnter(BoxCollider& other) {
    if (!IsCarBody(other)) return;
    if (count++ == 0 && animator) animator->Play(door.open);
}

void UsedcarMarketTrigger::OnTriggerExit(BoxCollider& other) {
    // An exit without a counted entry is ignored, so the count can't fall below 0.
    if (!IsCarBody(other) || count == 0) return;
    if (--count == 0 && animator) animator->Play(door.close);
}

}  // namespace game
