/*
 * Switches the map's speed-up particles for the kinds of bay that are open.
 */
#include "game/framework/scene/SceneMgr.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "game/data/GameDataMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

void SceneMgr::ADSpeedEff(bool on) const {
    const WorkshopData& workshop = *GameDataMgr::Instance().workshopData;
    // As the map numbers its effects, from 1: stop, repair, wash, paint, performance.
    const bool isOpen[] = {true, true, true, workshop.GetUnlockCount(SERVICE_TYPE::PAINT) > 0,
                           workshop.GetUnlockCount(SERVICE_TYPE::PERFORMANCE) > 0};

    for (std::size_t i = 0; i < std::size(isOpen); ++i) {
        // A closed bay is skipped even when `on` is false, so its effects keep their state.
        if (!isOpen[i]) continue;
        for (const char* part : {"Strip", "Spot"}) {
            // The index counts from 0 and the map from 1: paint, at 3, gives
            // Scenes/Effect/4/ADSpeedUp/Strip, then Spot.
            const Ref<Node> effect = GetScene(fmt::format("Scenes/Effect/{}/ADSpeedUp/{}", i + 1, part));
            if (effect) effect->Get<ParticleSystem>()->emitting = on;
        }
    }
}

}  // namespace game
