/*
 * Fills the level-up popup with the features of the level just reached and plays a firework over
 * it for two seconds. `EndFirework` serves the timer, a new `Init` and `Close` alike.
 */
#include "game/home/levels/InfoLevelUp_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

constexpr Seconds kFirework = 2;

}  // namespace

void InfoLevelUp_UICtrl::Init() {
    Fill("Content/Center/Money/Max", GameDataMgr::Instance().Level());
    // Stops the previous timer too, which would otherwise cut the new firework short.
    EndFirework();
    firework = PlayEffect("UnlockFirework");
    fireworkEnd = DelayCall(kFirework, [this] { EndFirework(); });
}

void InfoLevelUp_UICtrl::OnFeatureShown(const LevelFeature& feature) {
    AnalyticsEvent::function_unlock(feature.key);
}

void InfoLevelUp_UICtrl::EndFirework() {
    fireworkEnd.Stop();
    RemoveEffect(firework);
}

void InfoLevelUp_UICtrl::Close() {
    EndFirework();
    LevelPopup::Close();
}

}  // namespace game
