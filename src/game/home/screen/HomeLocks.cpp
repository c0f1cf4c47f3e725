/*
 * Greys the gated buttons and shows their masks, using the saved guide data and HomeRules. FlyIn
 * plays the unlocking of one button as a coroutine, which takes about 4.4 seconds from the first
 * wait to the removal of the picture.
 */
#include "game/home/screen/HomeLocks.h"

#include "engine/core/Fault.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeRules.h"

namespace game {

namespace {

constexpr Seconds kBeforeFlight = 0.4f;
constexpr Seconds kFlight = 1;
constexpr Seconds kSparkle = 2;
constexpr Seconds kSparksDie = 1;

}  // namespace

void HomeLocks::OnCreate() {
    UICtrl::OnCreate();
    OnUpdateUnlockMask();
}

void HomeLocks::OnUpdateUnlockMask() const {
    const GuideData& guide = GameDataMgr::Instance().playerData->guideData;
    Set(kUsedCarTasks, guide.isUseCarBusiness);
    FollowGates();
}

void HomeLocks::FollowGates() const {
    // This is more than a question: it sets and saves the hunt's unlock when the popularity has
    // reached the gate.
    Set(kTreasureHunt, HomeRules::UnlockHuntAtPopularity());
    Set(kRacing, HomeRules::IsRacingOpen());
    Set(kSignIn, HomeRules::IsSignInOpen());
}

void HomeLocks::Set(std::string_view button, bool unlocked) const {
    const Node& key = View(button);
    key.At<Image>(".").grey = key.At<Image>("Icon").grey = !unlocked;
    // A button without a "mask" child just changes its grey.
    if (const Ref<Node> mask = key.Find("mask")) mask->SetActive(!unlocked);
}

void HomeLocks::FlyIn(std::string_view button, Action call) {
    StartTask(Fly(std::string(button), std::move(call)));
}

// Both parameters are taken by value because the coroutine outlives the caller's view of the name.
Task HomeLocks::Fly(std::string button, Action call) {
    co_await Wait(kBeforeFlight);
    const Ref<Node> flyer = ResMgr::Instantiate("GUINew/UIItem/FlyImg.prefab", GetNode());
    const Ref<Image> icon = View(button).At<Image>("Icon");
    flyer->At<Image>(".").sprite = icon->sprite;
    TweenPosition(*flyer, icon->GetNode().Position(), kFlight).SetEase(Ease::Linear);
    // Matches the tween's length, so `call` runs as the picture arrives and the button looks
    // unlocked after that.
    co_await Wait(kFlight);
    CallGuarded(call);
    Set(button, true);

    co_await Wait(kSparkle);
    for (const auto& sparks : flyer->GetAllInChildren<ParticleSystem>()) sparks->emitting = false;
    // Emission has stopped; this leaves the last sparks time to fade before the node goes.
    co_await Wait(kSparksDie);
    flyer->Destroy();
}

}  // namespace game
