/*
 * Connects the home screen's buttons to what they open, and decides when they refuse. Two tables
 * pair node paths with plain functions, and OnCreate binds one table under this window and the
 * other under the top bar. A handler typically tests its gates, shows a tip if one fails, and
 * otherwise opens a window or sends an event. The money button and the collapsible list on the
 * right need state, so their handlers are members and their buttons are kept.
 */
#include "game/home/screen/HomeButtons.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/operations/OperationStatusUI_UICtrl.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/dialogs/Setting_UICtrl.h"
#include "game/framework/launch/GameLaunch.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LangugeCHNConfig.h"
#include "game/framework/windows/Window.h"
#include "game/home/cheats/InputUI_UICtrl.h"
#include "game/home/levels/InfoLevelNow_UICtrl.h"
#include "game/home/map/Map_UICtrl.h"
#include "game/home/rating/EvaluationUI_UICtrl.h"
#include "game/home/screen/HomeRules.h"
#include "game/home/shop/Shop_UICtrl.h"
#include "game/home/upgrades/DiamondShop_UICtrl.h"
#include "game/missions/handbook/Handbook_UICtrl.h"
#include "game/missions/hunt/TreasureHunt_UICtrl.h"
#include "game/missions/milepost/MilepostUI_UICtrl.h"
#include "game/missions/panel/Mission_UICtrl.h"
#include "game/missions/schedule/TaskScheduleUI_UICtrl.h"
#include "game/missions/signin/TaskRewardUI_UICtrl.h"
#include "game/missions/wheel/LuckyTurntable_UICtrl.h"
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/workers/WorkerCtrl.h"
#include "game/workshop/workers/WorkerMgr.h"

namespace game {

namespace {

constexpr int kCarBookLevel = 1;
constexpr Seconds kShopScrollDelay = 0.1f;
constexpr Seconds kPocketGlide = 0.5f;
constexpr Seconds kSaleRoomSmoothing = 0.15f;
// Heights of the list's panel when open and when collapsed. OnShrink changes the height alone and
// keeps the panel's current width.
constexpr float kExpandedHeight = 580;
constexpr float kCollapsedHeight = 275;
constexpr Seconds kShrink = 0.2f;

UIMgr& Windows() {
    return UIMgr::Instance();
}

void Click() {
    SoundMgr::PlaySound(Sound::Button);
}

void TellPopularityNeeded(int popularity) {
    Windows().ShowTips(LanMgr::GetStr(LangugeCHNConfig::Get("UnLockPopularity"), popularity));
}

void OnGameSetting() {
    Windows().Open<Setting_UICtrl>("SettingUI");
}

void OnSetting() {
    if (GameLaunch::Instance().isDebug) InputUI_UICtrl::Open();
}

void OnLuckyTurntable() {
    if (HomeButtons::IsRefused()) return;
    LuckyTurntable_UICtrl::Open();
    Click();
}

void OnShop() {
    if (HomeButtons::IsRefused()) return;
    Shop_UICtrl::Open();
    Click();
}

void OnJunmVIPShop() {
    if (!HomeButtons::IsRefused()) Shop_UICtrl::OpenAt(Shop_UICtrl::Section::Membership, kShopScrollDelay);
}

void OnLoginReward() {
    if (HomeButtons::IsRefused()) return;
    // At level 2 the tip names level 3 and no window opens. HomeLocks greys the button by the same
    // rule, so the look and the gate agree.
    if (!HomeRules::IsSignInOpen()) {
        return Windows().ShowTips(LanMgr::GetStr("{0}级之后解锁7日签到", HomeRules::kSignInLevel));
    }
    Windows().Open<TaskRewardUI_UICtrl>();
}

void ShowAutoGuideUI() {
    // The level is tested before the refusal, so a player below it gets the tip even while a used
    // car is being checked.
    if (GameDataMgr::Instance().Level() < kCarBookLevel) {
        return Windows().ShowTips(LanMgr::GetStr("图鉴{0}级开启", kCarBookLevel));
    }
    if (HomeButtons::IsRefused()) return;
    Handbook_UICtrl::Open();
    // The hall is moved to only if one exists already; the handbook opens either way.
    if (const Ref<CarshowCtrl> hall = CarshowCtrl::Existing()) hall->MoveToHere();
}

void OnJumpOperationShop() {
    if (HomeButtons::IsRefused()) return;
    const Ref<OperationStatusUI_UICtrl> window = OperationStatusUI_UICtrl::Open();
    // The click is deferred instead of being made right after Open. The lambda captures its own
    // copy of the Ref, because the local one is gone by the time it runs.
    window->DelayCall(0, [window] { window->ClickOnLineBtn(); });
}

void ShowSecCardShop() {
    if (HomeButtons::IsRefused()) return;
    Click();
    // Without such a room the press still makes its sound, but the camera stays where it is.
    if (const Ref<Node> room = WorkSpaceMgr::Instance().GetWorkSpace("UsedCarmarketCarRoom/OnClick")) {
        GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(room->Position(), {}, kSaleRoomSmoothing);
    }
}

void HomeADButton3() {
    if (!HomeButtons::IsRefused()) EventMgr::Instance().DispatchEvent(EventName::CLICKGIFTMONEY);
}

void HomeADButton4() {
    if (!HomeButtons::IsRefused()) EventMgr::Instance().DispatchEvent(EventName::CLICKVIPVISITORTASK);
}

void Test() {
    EvaluationUI_UICtrl::Open();
}

void OnMap() {
    Map_UICtrl::Open();
    Click();
}

void OnMilepsot() {
    MilepostUI_UICtrl::Open();
}

void OnMissionPanel() {
    Mission_UICtrl::Open();
}

void OnDiamondStore() {
    DiamondShop_UICtrl::Open();
    Click();
}

void OnInfoLevel() {
    // A second press while the window is up does not open it again.
    if (!Windows().HasUI("InfoLevelNow")) Windows().Open<InfoLevelNow_UICtrl>();
}

void OnJumpMoney() {
    Windows().JumpShopMoneyNotEnough();
    Click();
}

/// The "+" of the diamonds opens the shop at its diamonds, where a player who wants them looks.
void OnJumpDiamond() {
    Windows().JumpShopMoneyNotEnough2();
    Click();
}

// The handler is a plain function pointer, so free functions, static members and lambdas without
// captures fit. A handler that needs the object has to be bound in OnCreate.
struct Wiring {
    const char* path;
    void (*handler)();
};

// Paths start at this window's node and must match its layout. A new button without state needs
// just a row here.
constexpr Wiring kWindowButtons[] = {
    {"Setting", OnGameSetting},
    {"Left/ShopBtn", OnShop},
    {"Left/NoAdsBtn", OnJunmVIPShop},
    {"Left/TaskRewardBtn", OnLoginReward},
    {"Left/RainbowVeiw", OnLuckyTurntable},
    {"LeftBottom/Map", OnMap},
    {"Down/Mission", HomeButtons::OnMission},
    {"Down/Chat", HomeButtons::OnMianSlot},
    {"Down/BooksList", ShowAutoGuideUI},
    {"Down/Store_Flop", HomeButtons::OnDiamondHunt},
    {"Down/usedCarTastBtn", HomeButtons::OnUseCarTaskBtn},
    {"Down/RacingButton", HomeButtons::OnRacing},
    {"Down/OperationShopBtn", OnJumpOperationShop},
    {"Right/Setting", OnSetting},
    {"Right/TestButton", Test},
    {"Right/Chat/GamesAD", ShowSecCardShop},
    {"Right/GamesAD03", HomeADButton3},
    {"Right/GamesAD04", HomeADButton4},
    {"Right/Shrink/BG/Mask/ShrinkList/DiamondStoreButton", OnDiamondStore},
    {"Right/Shrink/BG/Mask/ShrinkList/MilepostButton", OnMilepsot},
    {"Right/Shrink/BG/Mask/ShrinkList/MissionButton", OnMissionPanel},
};

// These paths start at the top bar given to the constructor, so OnCreate looks them up there and
// not under this window.
constexpr Wiring kTopBarButtons[] = {
    {"Content/TopFrame01/Image", OnInfoLevel},
    {"Content/TopFrame02/AddMoneyBtn", OnJumpMoney},
    {"Content/TopFrame03/AddDiamondBtn", OnJumpDiamond},
    {"Content/TopFrame04/AddPartBtn", HomeButtons::OnJumPart},
};

}  // namespace

void HomeButtons::OnCreate() {
    UICtrl::OnCreate();
    for (const auto& [path, handler] : kWindowButtons) AddButtonListener(View<Button>(path), handler);
    for (const auto& [path, handler] : kTopBarButtons) AddButtonListener(topBar->At<Button>(path), handler);
    // These two buttons are kept because their interactable flag changes later.
    moveToGetMoneyBtn = AddButtonListener("Left/GetMoneyBtn/Money", &HomeButtons::OnMoveToGetMoney);
    shrinkBtn = AddButtonListener("Right/Shrink/BG/Btn", &HomeButtons::OnShrink);
    Listen(EventName::UPDATE_MOVETOGETMONEY, &HomeButtons::UpdateMovetoGetMoneyBtn);
    // Hides the developer's button from ordinary players; OnSetting tests the same flag again
    // before it opens anything.
    View("Right/Setting").SetActive(GameLaunch::Instance().isDebug);
}

// Goes by whether the checking window is up, so there is no flag to set or clear when that window
// opens and closes.
bool HomeButtons::IsRefused() {
    return Windows().HasUI("CheckUsedCarUI");
}

void HomeButtons::OnMission() {
    if (IsRefused()) return;
    Windows().Open<TaskScheduleUI_UICtrl>().Init();
    Click();
}

// Tests run in a fixed order, each with its own tip: story finished, task row not found, level too
// low, no car on offer. The dot on this button comes from HomeRules::IsStoryTaskReady, which
// applies the same level and car tests, so change both together.
void HomeButtons::OnMianSlot() {
    if (IsRefused()) return;
    const GameDataMgr& data = GameDataMgr::Instance();
    const int taskId = data.taskData->GetCurrentTaskID();
    // Tested before the lookup, so a finished story gets its own message whatever the table holds
    // for that id.
    if (taskId == TaskData::kAllDone) return Windows().ShowTips(LanMgr::GetStr("已经完成所有的任务"));
    const auto* task = GameConfigDataBase::GetConfigData<TaskConfig>(taskId);
    if (task == nullptr) return Windows().ShowTips(LanMgr::GetStr("数据异常"));
    // NeedLevel is text, and std::stoi throws if it does not start with a number.
    if (data.Level() < std::stoi(task->NeedLevel)) {
        return Windows().ShowTips(LanMgr::GetStr("{0}级解锁下一个任务", task->NeedLevel));
    }
    if (!HomeRules::HasCarOnOffer(*task)) return Windows().ShowTips(LanMgr::GetStr("All tasks completed!"));
    Windows().Open<BusinessBuyChatUI_UICtrl>().Init(task->CarId, TaskTypeEnum::MainPlot, DealState::Before);
}

// Reads the saved unlock but does not set it; HomeRules::UnlockHuntAtPopularity does that. The
// click sounds first, so a refused press is heard too.
void HomeButtons::OnDiamondHunt() {
    Click();
    const PlayerData& player = *GameDataMgr::Instance().playerData;
    if (!player.guideData.isUnlockDiamond) {
        return TellPopularityNeeded(GameConfig::Instance().unlockDiamondNeedPopularty);
    }
    // huntTime is the moment the cooldown ends. If that is 12:05, a press at 12:04 gets the tip
    // and one at exactly 12:05 opens the hunt.
    if (player.huntTime > Time::Now()) return Windows().ShowTips(LanMgr::GetStr("钻石探宝冷却中..."));
    TreasureHunt_UICtrl::Open();
}

void HomeButtons::OnUseCarTaskBtn() {
    if (!GameDataMgr::Instance().playerData->guideData.isUseCarBusiness) {
        return TellPopularityNeeded(GameConfig::Instance().unlockUsedCarMarketNeedPopularty);
    }
    Windows().ShowNotOpenYet();  // TODO(usedcar): open "UsedCarBusinessUI" instead
    Click();
}

void HomeButtons::OnRacing() {
    if (!HomeRules::IsRacingOpen())
        return TellPopularityNeeded(GameConfig::Instance().unlockRacingNeedPopularty);
    Windows().ShowNotOpenYet();  // TODO(racing): GameMgr::Instance().EnterRacing() instead
    Click();
}

void HomeButtons::OnJumPart() {
    Windows().JumpPartsNotEnough();
    Click();
}

// The flag blocks presses and the animator parameter drives the look, so both are set together
// from the same value.
void HomeButtons::UpdateMovetoGetMoneyBtn(bool hasFullPocket) {
    moveToGetMoneyBtn->interactable = hasFullPocket;
    View<Animator>("Left/GetMoneyBtn").SetBool("IsShow", hasFullPocket);
}

void HomeButtons::OnMoveToGetMoney() {
    const Ref<WorkerCtrl> worker = WorkerMgr::Instance().MoneyFullWorker();
    // The worker may have been emptied since the button was shown. The button is then put back to
    // its idle state and the camera does not move.
    if (!worker) return UpdateMovetoGetMoneyBtn(false);
    // This is the position of the place the worker is assigned to, not of the worker.
    const Vec3 place = worker->workSpace->spaceAddGo.at(worker->placeIndex)->Position();
    GameMgr::Instance().cameraCtrl->MoveTo(place, kPocketGlide, {}, Ease::OutSine);
}

/// The collapsed list shows only the keys that its mask leaves whole, and no sliver of the next.
void HomeButtons::ShowWholeKeys() {
    const Rect mask = Canvas::ScreenRect(View("Right/Shrink/BG/Mask"));
    for (const Ref<Node>& key : View("Right/Shrink/BG/Mask/ShrinkList").Children()) {
        Rect whole = Canvas::ScreenRect(*key);
        for (const Ref<Node>& part : key->Children()) {
            const Rect rect = Canvas::ScreenRect(*part);
            // The key's area grows to take in its direct children. A key from y 100 to 180 with a
            // label from 80 to 100 counts as 80 to 180, so a label that sticks out can hide the
            // key.
            whole = {glm::min(whole.min, rect.min), glm::max(whole.max, rect.max)};
        }
        // With a mask from 300 to 575, a key from 280 to 360 is hidden because 280 lies below 300.
        // In the expanded list every key is shown, whatever the mask measures at that moment.
        const bool shown = !isShrink || (whole.min.y >= mask.min.y && whole.max.y <= mask.max.y);
        CanvasGroup& group = key->GetOrAdd<CanvasGroup>();
        // The node stays active, so the next pass can still measure it and bring it back.
        group.alpha = shown ? 1 : 0;
        group.takesHits = shown;
    }
}

// Flips the state first, then animates the panel to the height of the new state. ShowWholeKeys
// reads isShrink, so the flip has to come before it.
void HomeButtons::OnShrink() {
    // Stays off until the tween completes, so a press halfway cannot flip the state again or start
    // a second tween.
    shrinkBtn->interactable = false;
    isShrink = !isShrink;
    Node& list = View("Right/Shrink/BG");
    // When expanding, the hidden keys come back before the panel grows, so the mask uncovers them.
    // When collapsing, this waits for the end, as the mask has its final size only then.
    if (!isShrink) ShowWholeKeys();
    const auto finish = [this] {
        shrinkBtn->interactable = true;
        ShowWholeKeys();
        Node& arrow = View("Right/Shrink/BG/Btn/imgrow");
        // Each run mirrors the arrow from its present scale: 1 becomes -1, then 1 again. It must
        // run exactly once per toggle, or the arrow points the wrong way.
        arrow.SetLocalScale(arrow.LocalScale() * Vec3(1, -1, 1));
    };
    TweenSizeDelta(list, {list.SizeDelta().x, isShrink ? kCollapsedHeight : kExpandedHeight}, kShrink)
        .OnComplete({this, finish});
}

}  // namespace game
