/*
 * Shows a building's construction on the map: it looks up the building's scene parts, keeps a
 * pooled dust effect over the site and swaps it for a completion effect at the end. The caller
 * owns the dust handle, which ShowDust fills and Celebrate empties, so a set handle means that
 * dust is out.
 */
#include "game/business/operations/BuildingSite.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"
#include "game/framework/sound/SoundMgr.h"

namespace game::BuildingSite {

namespace {

constexpr Seconds kOpeningDelay = 0.5f;
constexpr Seconds kCelebrationTime = 3;
constexpr float kSmallestDust = 5;
constexpr float kLargestDust = 5.5f;

}  // namespace

Ref<Node> Part(std::string_view building, std::string_view part) {
    const Ref<SceneMgr> scene = GameMgr::Instance().sceneMgr;
    return scene ? scene->GetScene(fmt::format("Scenes/Building/{}/{}", building, part)) : nullptr;
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void ShowDust(Ref<Node>& dust, const Ref<Node>& site, int secondsLeft) {
    if (!dust) dust = GamePool::Instance().GetEffect("Parking_Buliding");
    if (site) dust->SetPosition(site->Position());
    if (const Ref<ParticleSystem> particles = dust->GetInChildren<ParticleSystem>()) {
        particles->SetTime(static_cast<Seconds>(secondsLeft));
        particles->SetStartSize(kSmallestDust, kLargestDust);
    }
}

void Celebrate(Component& owner, Ref<Node>& dust, Ref<Node> site, std::function<void()> after) {
    // The callback keeps references to `owner` and `dust`, so both must still exist half a second
    // later; `site` and `after` are held by value.
    owner.DelayCall(kOpeningDelay, [&owner, &dust, site, after = std::move(after)] {
        // The handle is emptied before anything else, so a construction started from `after`
        // fetches new dust instead of reusing the effect just given back.
        if (const Ref<Node> finished = std::exchange(dust, nullptr)) {
            GamePool& pool = GamePool::Instance();
            finished->SetActive(false);
            if (site) {
                const Ref<Node> done = pool.GetEffect("Buiding_Completed");
                done->SetPosition(site->Position());
                owner.DelayCall(kCelebrationTime, [done] { GamePool::Instance().RecoveryEffect(done); });
            }
            SoundMgr::PlaySound(Sound::Unlock01);
            pool.RecoveryEffect(finished);
        }
        if (after) after();
    });
}

}  // namespace game::BuildingSite
