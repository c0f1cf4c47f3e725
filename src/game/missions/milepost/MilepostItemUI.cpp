/*
 * Fills one cell of the milestone list and handles its claim. Init derives what is visible from
 * the milestone's table row and its recorded progress, and can be called again on the same cell
 * for another row. OnGet pays first and then lets the window record the claim, which refills the
 * cells.
 */
#include "game/missions/milepost/MilepostItemUI.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/Window.h"
#include "game/missions/milepost/MilepostUI_UICtrl.h"
#include "game/missions/records/MilepostData.h"

namespace game {

namespace {

MilepostData& Record() {
    return *GameDataMgr::Instance().milepostData;
}

}  // namespace

void MilepostItemUI::OnCreate() {
    UICtrl::OnCreate();
    Bind(getBtn, "GetButton");
    Bind(reachGO, "Reach");
    Bind(show, "Show");
    Bind(unknonwn, "Unknown");
}

void MilepostItemUI::Init(int position, MilepostUI_UICtrl& window) {
    milepostUI = window;
    config = RowAt<MilepostConfig>(position);
    // Without a table row the cell keeps the look it had before.
    if (!config) return;
    const MissionCurrentData& cell = Record().CurrentData(config->id);
    const bool isReached = cell.currentNum >= config->Target;
    // Reached but not claimed shows Reach, the button and Unknown together; after the claim, Show
    // replaces Unknown and the button goes.
    const bool canClaim = !cell.isGet && isReached;
    reachGO->SetActive(isReached);
    getBtn->GetNode().SetActive(canClaim);
    show->SetActive(cell.isGet);
    unknonwn->SetActive(!cell.isGet);

    // A cell is filled many times, so the old listener goes first; otherwise one click would run
    // OnGet repeatedly.
    getBtn->RemoveAllListeners();
    if (canClaim) AddButtonListener(*getBtn, &MilepostItemUI::OnGet);
    if (!cell.isGet) return;
    SetText("Show/NameText", LanMgr::GetStr(config->Name));
    const auto showReward = [this](std::string_view path, int amount) {
        View(path).SetActive(amount > 0);
        if (amount > 0) SetText(fmt::format("{}/Text", path), GameUtils::GetNumToStr(amount));
    };
    showReward("Show/Reward/Reward_1", config->GetMoeny);
    showReward("Show/Reward/Reward_2", config->GetDiamoend);
}

void MilepostItemUI::OnGet() {
    // Only the current milestone, once: the claim refills this very cell, so what it pays is copied.
    if (!config || config != Record().CurrentRow() || !Record().IsTips() || !milepostUI) return;
    const int money = config->GetMoeny;
    const int diamonds = config->GetDiamoend;
    // The starting points are read before the claim, which fills the cells again.
    const Vec3 moneyFrom = View("Show/Reward/Reward_1").Position();
    const Vec3 diamondsFrom = View("Show/Reward/Reward_2").Position();
    // Refilling assigns `milepostUI` again, so the call goes through a separate reference.
    const Ref<MilepostUI_UICtrl> window = milepostUI;

    if (money > 0) UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, money, moneyFrom);
    if (diamonds > 0) UIMgr::Instance().AwardAnim(AWARD_TYPE::DIAMOND, diamonds, diamondsFrom);
    if (window) window->OnGetAward();
    EventMgr::Instance().DispatchEvent(EventName::MILEPOST_COMPLETE);
}

}  // namespace game
