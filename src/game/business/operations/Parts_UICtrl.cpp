/*
 * Shows the warehouse's current level beside the next one and sells the step between them. Reload
 * rebuilds the texts, price and button from PartsWarehouse; it runs on opening, after a purchase,
 * and whenever money or car parts change. OnLevelUp leaves the buying to LevelUp, then brings the
 * panel, the shelves on the map and the task records up to date.
 */
#include "game/business/operations/Parts_UICtrl.h"

#include "game/business/operations/PartsCtrl.h"
#include "game/business/operations/PartsWarehouse.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

// A fixed number for the award animation, whatever the income.
constexpr int kIncomeIcons = 15;

}  // namespace

void Parts_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener(View("BG1").GetOrAdd<Button>(), &Parts_UICtrl::Close);
    AddButtonListener("Content/BgTittle/Close", &Parts_UICtrl::Close);
    Bind(tPart, "Content/Icon/Current/Text");
    Bind(tName, "Content/Lvup/Item1/NameText");
    Bind(tNext, "Content/Lvup/Item1/NextLv/Text");
    Bind(tMoney, "Content/Lvup/Item1/Spend/unMax/NeedText");
    Bind(levelUpBtn, "Content/Lvup/Item1/LvButton");
    Bind(tPrg, "Content/Lvup/Item1/Icon/Lv/LvText");
    goMax = View("Content/Lvup/Item1/Spend/Max");
    unMax = View("Content/Lvup/Item1/Spend/unMax");
    AddButtonListener(*levelUpBtn, &Parts_UICtrl::OnLevelUp);
    Listen(EventName::UPDATE_MONEY, &Parts_UICtrl::Reload);
    Listen(EventName::UPDATE_CAR_PARTS, &Parts_UICtrl::Reload);
    Reload();
    SlidePanelIn(View("Content"));
}

void Parts_UICtrl::Reload() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const int level = PartsWarehouse::Level();
    const PartsConfig* current = PartsWarehouse::Row(level);
    const PartsConfig* next = PartsWarehouse::Row(level + 1);
    // Level 0 has no row, so its income counts as 0 and the whole of level 1 shows as the gain.
    const std::int64_t income = current != nullptr ? current->Income : 0;

    tPart->text = std::to_string(data.CarPart3());
    tName->text = LanMgr::GetStr("配件仓库");
    tNext->text = std::to_string(income);
    tPrg->text = std::to_string(level);
    const bool isAtTop = next == nullptr;
    goMax->SetActive(isAtTop);
    unMax->SetActive(!isAtTop);
    moneyEnouth = false;
    if (!isAtTop) {
        // The gain is the difference between the levels: 20 now and 35 next reads 20 (+15). An
        // equal or lower income adds nothing.
        if (next->Income > income)
            tNext->text += fmt::format("<color=red>(+{})</color>", next->Income - income);
        tMoney->text = std::to_string(next->NeedMoney);
        moneyEnouth = PartsWarehouse::LevelUp().CanBuy();
        tMoney->color = PriceColor(moneyEnouth);
    }
    ShowBuyable(levelUpBtn->GetNode(), moneyEnouth);
    // Only the top level disables the button. With too little money it can still be pressed, so
    // that OnLevelUp can show the refusal.
    levelUpBtn->interactable = !isAtTop;
}

void Parts_UICtrl::OnLevelUp() {
    std::int64_t income = 0;
    if (const auto why = PartsWarehouse::LevelUp().Buy(income)) {
        // These two refusals are passed over in silence; others go to ShowRefusal.
        if (*why == Refusal::AtTop || *why == Refusal::NotOpenYet) return;
        return ShowRefusal(*why);
    }
    UIMgr::Instance().AwardAnim(AWARD_TYPE::PART_3, income, tNext->GetNode().Position(), kIncomeIcons);
    Reload();
    // The panel can outlive or precede the map's places, so the shelves are redrawn only when the
    // warehouse is there.
    if (const Ref<WorkSpaceMgr> places = WorkSpaceMgr::Existing(); places && places->partsCtrl) {
        places->partsCtrl->SetScene();
    }
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::cangkushengji);
}

void Parts_UICtrl::Close() {
    // A second tap while the panel is closing must not start the slide again.
    if (IsClosing()) return;
    UICtrl::Close();
    SlidePanelOut(View("Content"));
}

}  // namespace game
