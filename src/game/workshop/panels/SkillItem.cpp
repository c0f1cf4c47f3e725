/*
 * Fills one list cell with a service item's income, time, price and level state. `Init` binds the
 * cell to an item, and from then on each change of money, popularity or car parts redraws it
 * through `Refresh`. The cell buys nothing itself: a tap passes it to the panel.
 */
#include "game/workshop/panels/SkillItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/panels/WorkShop_UICtrl.h"

namespace game {

namespace {

constexpr Seconds kFingerDelay = 1;

}  // namespace

std::string SkillItem::IncomeText(const SkillLvupConfigBase& level) {
    return LanMgr::GetStr("{0}/车", GameUtils::NumToStr(level.GetMoney));
}

std::string SkillItem::TimeText(const SkillLvupConfigBase& level) {
    return Figures::Seconds(level.WaitTime);
}

void SkillItem::OnCreate() {
    UICtrl::OnCreate();
    selfButton = AddButtonListener("Button", &SkillItem::OnSelfButton);
    // Every purchase changes the money.
    Listen(EventName::UPDATE_MONEY, &SkillItem::Refresh);
    Listen(EventName::UPDATE_POPULARITY, &SkillItem::Refresh);
    Listen(EventName::UPDATE_CAR_PARTS, &SkillItem::Refresh);
}

void SkillItem::Init(int index, WorkShop_UICtrl& panel) {
    workShop_UI = panel;
    // Replaces the previous item's upgrade, since the list reuses cells.
    upgrade.emplace(panel.workerData, index);
    SetText("NameText", LanMgr::GetStr(upgrade->Item().Name));
    View<Image>("SkillIconBg/Icon").sprite = GamePool::GetSprite(upgrade->IconPath());
    Refresh();

    // A finger that was shown or still waiting belongs to the cell's former item, so both are
    // cleared before the new index is compared.
    showFinger.Stop();
    View("Finger").SetActive(false);
    if (index == PanelGuide::Instance().workshop) {
        showFinger = DelayCall(kFingerDelay, [this, index] {
            // The request is compared again after the second has passed, because the panel may
            // have taken it back or changed it meanwhile.
            View("Finger").SetActive(index == PanelGuide::Instance().workshop);
        });
    }
}

void SkillItem::Refresh() {
    ShowBenefits();
    NeedMoneyPopularity();
    UpdateTips();
}

void SkillItem::ShowBenefits() {
    const SkillLvupConfigBase& now = upgrade->Row();
    const SkillLvupConfigBase& next = upgrade->NextRow();
    std::string income = IncomeText(now);
    // Only a rise is shown: 120 now and 150 next adds (+30), while equal incomes add nothing.
    if (const int gain = next.GetMoney - now.GetMoney; gain > 0) {
        income += fmt::format(" <color='#222222'>(+{})</color>", gain);
    }
    std::string time = TimeText(now);
    // A change that the shown figures would not tell apart is not shown as one.
    if (const Seconds gain = now.WaitTime - next.WaitTime; gain > 0 && TimeText(next) != time) {
        time += fmt::format(" <color='#222222'>({})</color>", Figures::SignedSeconds('-', gain));
    }
    SetText("Benefit/Income/Num", std::move(income));
    SetText("Benefit/Efficiency/Text", std::move(time));
}

void SkillItem::NeedMoneyPopularity() {
    // The present level's row carries the price of the next step, so at level 0 this is the price
    // of learning.
    const SkillLvupConfigBase& price = upgrade->Row();
    const bool isTop = upgrade->IsAtTop();
    View("Spend/MaxImage").SetActive(isTop);
    View("Spend/Layout").SetActive(!isTop);
    SetText("Spend/Layout/NeedMoney", GameUtils::ListToStr(GameUtils::NumToList(price.NeedMoney)));
    SetText("Spend/Layout/NeedParts", std::to_string(price.Parts));
    View("Spend/Layout/NeedParts").SetActive(price.Parts > 0);
    View("Spend/Layout/ImageParts").SetActive(price.Parts > 0);
    ShowBuyable(View("Button"), upgrade->CanBuy());

    View("Spend/Label").SetActive(!isTop);
    // A missing player level takes the label over. Otherwise it names the purchase: learning at
    // level 0, upgrading above that.
    if (!upgrade->HasLevel()) {
        SetText("Spend/Label", LanMgr::GetStr("需要等级{0}", price.NeedPopularity));
    } else {
        SetText("Spend/Label", upgrade->SkillItemLv() > 0 ? LanMgr::GetStr("升级") : LanMgr::GetStr("学习"));
    }
}

void SkillItem::UpdateTips() {
    const int level = upgrade->SkillItemLv();
    const bool isLearned = level > 0;
    SetText("SkillIconBg/Lv/LvText", isLearned ? fmt::format("Lv.{}", level) : "");
    View("SkillIconBg/Lv").SetActive(isLearned);
    SetText("LvText_Temp", std::to_string(level));
    SetText("LvText_Temp/Max", fmt::format("/{}", upgrade->MaxLevel()));
    View("LvText_Temp").SetActive(isLearned);
    // The upgrade hint looks at the level cap and the player's level but not at money, so it can
    // show while the button is greyed.
    View("LvUpTips")
        .SetActive(isLearned && level != GameConfig::Instance().skillLvLimit && upgrade->HasLevel());

    View("Lock").SetActive(!isLearned);
    ShowLevelNeed(View("Lock/NeedPopularity"), upgrade->Row().NeedPopularity);
    // The mark above shows the level needed. This tip appears once that level is reached and the
    // item is still unlearned.
    View("Lock/UnlockTips").SetActive(!isLearned && upgrade->HasLevel());
}

void SkillItem::OnSelfButton() {
    View("Finger").SetActive(false);
    workShop_UI->HideFinger(true);
    workShop_UI->OnSkillItem(*this);
}

}  // namespace game
