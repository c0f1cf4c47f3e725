/*
 * Keeps the home screen's red dots, the used-car chat sign and the visitor and operation buttons
 * in step with the game's records. Events drive most updates, and OnCreate and OnBegin fill in the
 * state at the start. The sign-in dot is polled in Tick instead. Dots are switched through SetDot.
 */
#include "game/home/screen/HomeTips.h"

#include <ranges>

#include "game/business/buildings/OtherBuildData.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeRules.h"
#include "game/missions/records/LoginData.h"
#include "game/missions/records/MilepostData.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/missions/schedule/TaskScheduleUIItem2.h"
#include "game/usedcar/market/AutomarketData.h"

namespace game {

namespace {

/// The schedule window shows this many.
constexpr int kTasksInView = 3;

}  // namespace

void HomeTips::OnCreate() {
    UICtrl::OnCreate();
    Listen(TaskScheduleData::kChangedEvent, &HomeTips::OnCheckMissionTip);
    Listen(EventName::UPDATE_MIANPOLT, &HomeTips::OnCheckMainSlotTip);
    Listen(EventName::UPDATA_HANDBOOKTIP, &HomeTips::UpdateHandbookBtnTips);
    Listen(EventName::VEHICLE_UNLOCK, &HomeTips::UpdateHandbookBtnTips);
    Listen(EventName::MILEPOST_COMPLETE, &HomeTips::SetMiepostTips);
    Listen(EventName::CHECKLOGINTIP, &HomeTips::CheckLoginTip);
    Listen(EventName::CHANGE_CHAT, &HomeTips::UpdateUsedCarChat);
    Listen(EventName::UPDATE_VIPVISITORICON, &HomeTips::UpdateVipVisitorIcon);
    Listen(EventName::UODATE_CHECKOPERATIONSTAT, &HomeTips::ShowOperationButton);

    // Events report later changes only, so the present state is read once here.
    const GameDataMgr& data = GameDataMgr::Instance();
    UpdateHandbookBtnTips();
    SetMiepostTips();
    OnCheckMainSlotTip();
    View("Left/TaskRewardBtn").SetActive(data.loginData->CouldSign());
    ShowOperationButton(data.otherBuildData->operationCenterData.isUnlock);
}

void HomeTips::OnBegin() {
    OnCheckMissionTip();
    // UpdateUsedCarChat ignores calls made before the window is running, so the first state is
    // applied here.
    UpdateUsedCarChat();
}

void HomeTips::Tick() {
    // Comparing with the last shown state means the dot's node is touched only on a change.
    if (GameDataMgr::Instance().loginData->IsTips() != isSignInLit) ShowSignInTip(!isSignInLit);
}

void HomeTips::SetDot(const std::string& button, bool lit, std::string_view window) const {
    // A dot also needs a template for the window behind the button. Without one it stays dark even
    // when `lit` is true.
    View(button + "/TipsImage").SetActive(lit && UIMgr::HasTemplate(window));
}

void HomeTips::OnCheckMissionTip() {
    const auto tasks = GameDataMgr::Instance().taskScheduleData->GetList();
    const auto isFinished = [](const auto& task) { return task->finish; };
    // With three tasks in view, a finished fourth one does not light the dot. A shorter list is
    // taken whole.
    SetDot("Down/Mission", std::ranges::any_of(tasks | std::views::take(kTasksInView), isFinished),
           "TaskScheduleUI");
    // The row is filled in a deferred call, which reads the task list again instead of keeping
    // this copy.
    DelayCall(0, [this] { FillMissionRow(); });
}

void HomeTips::FillMissionRow() {
    const auto tasks = GameDataMgr::Instance().taskScheduleData->GetList();
    Node& row = View("Down/MissionInfoUI");
    row.SetActive(!tasks.empty());
    // The row shows the first task. GetOrAdd reuses the component, so refilling does not stack up
    // new ones.
    if (!tasks.empty()) row.GetOrAdd<TaskScheduleUIItem2>().Init(*tasks.front());
}

void HomeTips::OnCheckMainSlotTip() const {
    SetDot("Down/Chat", HomeRules::IsStoryTaskReady(), "BusinessBuyChatUI");
}

void HomeTips::UpdateHandbookBtnTips() const {
    SetDot("Down/BooksList", HomeRules::HasUnseenCar(), "HandbookUI");
}

void HomeTips::SetMiepostTips() const {
    SetDot("Right/Shrink/BG/Mask/ShrinkList/MilepostButton", GameDataMgr::Instance().milepostData->IsTips(),
           "MilepostUI");
}

// Changes to this dot must come through here, because Tick trusts isSignInLit to tell what is
// shown.
void HomeTips::ShowSignInTip(bool shown) const {
    isSignInLit = shown;
    SetDot("Left/TaskRewardBtn", shown, "TaskRewardUI");
}

void HomeTips::ShowUsedCarTip(bool shown) const {
    SetDot("Down/usedCarTastBtn", shown, "UsedCarBusinessUI");
}

void HomeTips::CheckLoginTip(bool shown) const {
    const bool hasStarted = GameDataMgr::Instance().loginData->loginDay != LoginData::kNotStarted;
    // Acts only for a player who has reached the sign-in level but has not started the days yet.
    // If IsTips disagrees with the value shown, Tick corrects the dot.
    if (hasStarted || !HomeRules::IsSignInOpen()) return;
    ShowSignInTip(shown);
    GameMgr::Instance().UnLookLogin();
}

void HomeTips::UpdateUsedCarChat() {
    const bool waits = GameDataMgr::Instance().automarketData->IsChat();
    // IsRunning is tested first, so isChatShown is not updated while the animation cannot play.
    // Otherwise the first opening would be taken as already shown.
    if (!IsRunning() || std::exchange(isChatShown, waits) == waits) return;
    View<Animator>("Right/Chat").Play(waits ? "GamesAD_Open" : "GamesAD_Close");
}

void HomeTips::UpdateVipVisitorIcon(const VisitorIconInfo& info) const {
    const auto update = [&](int icon, std::string_view button) {
        // CloseAll reaches both buttons whatever icon it carries. Other states touch just the
        // matching one: Open with kGift shows GamesAD03 and leaves GamesAD04 as it was.
        if (info.icon != icon && info.state != VisitorIconInfoState::CloseAll) return;
        View(button).SetActive(info.state == VisitorIconInfoState::Open);
    };
    update(VisitorIconInfo::kGift, "Right/GamesAD03");
    update(VisitorIconInfo::kRecycleTask, "Right/GamesAD04");
}

void HomeTips::ShowOperationButton(bool shown) const {
    View("Down/OperationShopBtn").SetActive(shown);
}

}  // namespace game
