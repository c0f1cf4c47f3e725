/*
 * Carries a side building from build sign to finished building. A popularity event may show the
 * sign, `OnUnlock` hides it and waits, and then the virtual `Unlock` gives the finished look along
 * with the effect and sound. `isUnlock` here means finished in the scene and turns true at the end
 * of that wait.
 */
#include "game/business/buildings/SpecialBuildBase.h"

#include "engine/physics/BoxCollider.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/sound/SoundMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

constexpr Seconds kOpeningDelay = 0.5f;

}  // namespace

void SpecialBuildBase::OnCreate() {
    EventMgr::Instance().AddListener(EventName::UPDATE_POPULARITY, this,
                                     &SpecialBuildBase::OnUpdatePopularity);
}

void SpecialBuildBase::OnUpdatePopularity() {
    // Stops at a sign already shown, so a later fall in popularity does not hide it.
    if (isUnlock || !addBuildGo || addBuildGo->IsActiveSelf()) return;
    if (GameDataMgr::Instance().Popularity() >= unlockNeedPopularity) ShowAddBuild();
}

void SpecialBuildBase::ShowAddBuild() {
    if (addBuildGo) addBuildGo->SetActive(true);
}

void SpecialBuildBase::OnUnlock() {
    // Set before the delay, since a deriving class may already tick on its saved flag; at 0 each
    // frame would pay.
    getMoneyTime = kTick;
    nowTime = 0;
    // The sign goes at once, so that no second tap on it opens the paid building's dialog again.
    const Vec3 site = addBuildGo ? addBuildGo->Position() : GetNode().Position();
    if (addBuildGo) addBuildGo->SetActive(false);
    // The position was taken beforehand, so the effect appears where the sign stood.
    DelayCall(kOpeningDelay, [this, site] {
        Unlock();
        GamePool::Instance().PlayEffect("Buiding_Completed", site);
        SoundMgr::PlaySound(Sound::Unlock01);
    });
}

void SpecialBuildBase::Unlock() {
    if (buildCollider) buildCollider->SetEnabled(true);
    if (addBuildGo) addBuildGo->SetActive(false);
    isUnlock = true;
}

void SpecialBuildBase::GetMoney(std::int64_t money) {
    SoundMgr::PlaySound(Sound::RES_GoldCoins);
    AnalyticsEvent::Money_Compoment(money);
}

}  // namespace game
