/*
 * Runs the sign-in window, in which a cell's place in the days list is its day index. OnCreate
 * builds that list and wires the buttons; OnGet picks today's cell from it and lets the cell claim
 * itself.
 */
#include "game/missions/signin/TaskRewardUI_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/LoginData.h"

namespace game {

void TaskRewardUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    for (const Ref<Node>& cell : View("Content/LoginReward/LoginDay").Children()) AddDay(*cell);
    // Must come after the loop: AddDay numbers a cell by how many came before it, and this one is
    // the last day.
    AddDay(View("Content/LoginReward/Day7"));
    AddButtonListener("Content/CloseButton", &TaskRewardUI_UICtrl::Close);
    claim = AddButtonListener("Content/Claim", &TaskRewardUI_UICtrl::OnGet);
    claim->interactable = GameDataMgr::Instance().loginData->CanClaim();
}

void TaskRewardUI_UICtrl::AddDay(Node& cell) {
    LoginDay& day = cell.Add<LoginDay>();
    day.Init(static_cast<int>(days.size()));
    days.emplace_back(day);
}

void TaskRewardUI_UICtrl::Close() {
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
}

void TaskRewardUI_UICtrl::OnGet() {
    const LoginData& login = *GameDataMgr::Instance().loginData;
    if (!login.CanClaim()) return;
    claim->interactable = false;
    Close();
    days.at(login.DayIndex())->OnGet();
}

}  // namespace game
