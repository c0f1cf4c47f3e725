/*
 * Builds the home window and its top bar, then hands most calls on to the component that does the
 * work. `OnCreate` binds the counters, adds the parts and only then fills in the first values,
 * because filling them already calls back into the parts. Two flags, `isOtherScene` and
 * `isFullView`, decide whether `ShowNomalUI` may bring the window back after a popup. The top bar
 * is a separate object with its own animator, so window and bar are shown and hidden by separate
 * calls.
 */
#include "game/home/screen/HomeUI_UICtrl.h"

#include "engine/ui/CanvasGroup.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/AdBonuses.h"
#include "game/home/offers/AdOffers.h"
#include "game/home/offers/BuffButtons.h"
#include "game/home/offers/ConvoyOffer.h"
#include "game/home/screen/DayNightWidget.h"
#include "game/home/screen/HomeButtons.h"
#include "game/home/screen/HomeClocks.h"
#include "game/home/screen/HomeLocks.h"
#include "game/home/screen/HomeTips.h"
#include "game/home/screen/OperationBadges.h"
#include "game/home/screen/WorkshopFraming.h"
#include "game/home/shop/VipReword_UICtrl.h"
#include "game/missions/assistant/HomeTopAssistant.h"
#include "game/services/ads/AdData.h"

namespace game {

namespace {

/// The states are poses, and blending into one does nothing when the window holds it already.
constexpr Seconds kSlide = 0.2f;

}  // namespace

void HomeUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    // Hung under the window manager's `TopContent` and not under this window, so deactivating or
    // sliding out the window leaves the bar where it is.
    topGo = ResMgr::Instantiate("GUI/UIItem/UITop.prefab", UIMgr::Instance().TopContent);
    topAnim = topGo->Get<Animator>();
    BindCounters(*topGo);
    Bind(taskRewardBtn, "Left/TaskRewardBtn");
    Bind(missionBtn, "Down/Mission");
    Bind(mainPoltBtn, "Down/Chat");
    Bind(lightImage, "Right/Light");

    // Has to come before `Init`, which shows the popularity and so reaches `OnUpdatePopularity`,
    // where `tips` and `locks` are used.
    AddParts();
    AddEvent();
    Init();
}

// The order matters where a part is built from others: `bonuses` and `offers` are dereferenced for
// `convoy`, and `bonuses` again for `buffButtons`, so they must exist by then.
void HomeUI_UICtrl::AddParts() {
    Node& window = GetNode();
    menu = window.Add<HomeButtons>(*topGo);
    tips = window.Add<HomeTips>();
    locks = window.Add<HomeLocks>();
    window.Add<OperationBadges>(*topGo);
    bonuses = window.Add<AdBonuses>();
    offers = window.Add<AdOffers>();
    convoy = window.Add<ConvoyOffer>(*bonuses, *offers);
    clocks = window.Add<HomeClocks>(*topGo);
    dayNight = window.Add<DayNightWidget>();
    buffButtons = window.Add<BuffButtons>(*bonuses);
    // TODO(usedcar): add UsedCarBusinessHomeBtn to "Left/UsedcarBusiness"
    assistantContent = View("Down/AssistantContent").Add<HomeTopAssistant>();
}

/// Not before the first frame, since the payout window needs `UIMgr::homeUI`.
void HomeUI_UICtrl::OnBegin() {
    VipReword_UICtrl::OpenIfDue();
    if (GameDataMgr::Instance().playerData->guideData.isStart) FrameWorkshop();
}

void HomeUI_UICtrl::FrameWorkshop() {
    // A frame later, when the places stand and the widgets have their layout.
    DelayCall(0, [this] {
        // Looked up when the delayed call runs, not when it is requested. Without a game manager
        // or a camera the framing is skipped.
        const Ref<CameraCtrl> camera = GameMgr::Existing() ? GameMgr::Instance().cameraCtrl : nullptr;
        if (camera) WorkshopFraming::Frame(*camera, WorkshopFraming::FreeArea(GetNode(), *topGo));
    });
}

// Called by the base at the end of each level check, the one during `OnCreate` included, whether
// or not the level changed.
void HomeUI_UICtrl::OnUpdatePopularity() {
    tips->UpdateHandbookBtnTips();
    locks->FollowGates();
}

// A popup that closes during a race or over a full-screen view ends up here and must change
// nothing. `HideNomalUI` needs no such check, as closing what is closed has no effect.
void HomeUI_UICtrl::ShowNomalUI() {
    if (isOtherScene || isFullView) return;
    GetNode().SetActive(true);
    animator->CrossFade("Home_UI_Open", kSlide);
}

void HomeUI_UICtrl::HideNomalUI() {
    animator->CrossFade("Home_UI_Close", kSlide);
}

void HomeUI_UICtrl::ShowUI() {
    // Lifts the block that `HideUI` set, so that popups can bring the window back again.
    // `isOtherScene` is left alone; only `OnOtherScene` changes it.
    isFullView = false;
    GetNode().SetActive(true);
    animator->CrossFade("Home_UI_Open", kSlide);
    ShowTop();
}

void HomeUI_UICtrl::HideUI() {
    isFullView = true;
    HideNomalUI();
    ShowOrHideTopUI(false);
}

void HomeUI_UICtrl::ShowTop() {
    topGo->SetActive(true);
    ShowOrHideTopUI(true);
}

void HomeUI_UICtrl::ShowOrHideTopUI(bool show) {
    topAnim->CrossFade(show ? "Top_Open" : "Top_Close", kSlide);
}

void HomeUI_UICtrl::OnOtherScene(bool entering) {
    isOtherScene = entering;
    for (const char* group : {"Left", "LeftBottom", "Right", "Top", "Down"}) {
        // The groups vanish or return at once, while the pose still takes 0.2 seconds to blend.
        // The top bar belongs to none of these groups and is not touched here.
        View(group).GetOrAdd<CanvasGroup>().alpha = entering ? 0 : 1;
    }
    animator->CrossFade(entering ? "Home_UI_Close" : "Home_UI_Open", kSlide);
    if (!entering) FrameWorkshop();
}

// A toggle: the current state lives in `UIMgr::allUIState`, so two calls cancel out. Hits and
// interaction are switched along with the alpha, since a layer that is merely transparent could
// still catch taps.
void HomeUI_UICtrl::onUIChange() {
    UIMgr& windows = UIMgr::Instance();
    const bool shown = windows.allUIState = !windows.allUIState;
    for (const Ref<CanvasGroup>& layer : windows.groups) {
        layer->alpha = shown ? 1 : 0;
        layer->takesHits = layer->interactable = shown;
    }
}

// Answers a factor to multiply by and not a yes or no, unlike its two neighbours.
float HomeUI_UICtrl::IsDoubleSpeed() {
    return GameDataMgr::Instance().adData->SpeedFactor();
}

bool HomeUI_UICtrl::IsDoubleExp() {
    return GameDataMgr::Instance().adData->hasSpeedBuff;
}

bool HomeUI_UICtrl::IsDoubleMoney() {
    return GameDataMgr::Instance().adData->hasMoneyBuff;
}

// One fulfilled task in either list is enough; with both lists empty the answer is no.
bool HomeUI_UICtrl::IsUseCarComplete() {
    const PlayerData& player = *GameDataMgr::Instance().playerData;
    const auto isFulfilled = [](const auto& task) {
        return task->conditionNum == UsedCarTargetData::kFulfilled;
    };
    return std::ranges::any_of(player.usedCarVIPTask, isFulfilled) ||
           std::ranges::any_of(player.usedCarDailyTask, isFulfilled);
}

void HomeUI_UICtrl::SetIsCheckAD(bool on) {
    offers->SetIsCheckAD(on);
}

void HomeUI_UICtrl::OnSelfDriving(bool started) {
    convoy->OnSelfDriving(started);
}

// Starts the bonus directly with the seconds given, without passing through `convoy`, which
// handles the popup's answer.
void HomeUI_UICtrl::InitSelfDriving(int seconds) {
    bonuses->Start(AdBonus::Convoy, seconds);
}

void HomeUI_UICtrl::OnCheckMissionTip() {
    tips->OnCheckMissionTip();
}

// Works both ways in spite of its name: `shown` is passed on as it is, so true asks for the dot
// and false takes it away.
void HomeUI_UICtrl::CloseLoginRewardTip(bool shown) {
    tips->ShowSignInTip(shown);
}

void HomeUI_UICtrl::UsedcarBusinessTips(bool shown) {
    tips->ShowUsedCarTip(shown);
}

void HomeUI_UICtrl::UpdateHandbookBtn() {
    tips->UpdateHandbookBtnTips();
}

void HomeUI_UICtrl::SetRacingBtnState(bool unlocked) {
    locks->Set(HomeLocks::kRacing, unlocked);
}

// The lock behind this name is the sign-in's, just as `SetDiamondBtnState` below works on the
// treasure hunt's.
void HomeUI_UICtrl::SetTaskBtnState(bool unlocked) {
    locks->Set(HomeLocks::kSignIn, unlocked);
}

void HomeUI_UICtrl::SetDiamondBtnState(bool unlocked) {
    locks->Set(HomeLocks::kTreasureHunt, unlocked);
}

void HomeUI_UICtrl::SetUsedCarBtnState(bool unlocked) {
    locks->Set(HomeLocks::kUsedCarTasks, unlocked);
}

void HomeUI_UICtrl::ShowUnlockIconAnim(UNLOCK_ICON_TYPE type, Action call) {
    // Everything other than `DIAMOND` goes to the used-car tasks, so a new icon type would need a
    // case of its own here.
    const bool isHunt = type == UNLOCK_ICON_TYPE::DIAMOND;
    locks->FlyIn(isHunt ? HomeLocks::kTreasureHunt : HomeLocks::kUsedCarTasks, std::move(call));
}

void HomeUI_UICtrl::ShowGameTime(bool shown) {
    clocks->ShowGameTime(shown);
}

}  // namespace game
