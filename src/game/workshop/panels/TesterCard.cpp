/*
 * Shows one tester's level, test time and price, and sells the next level by tap or by holding the
 * button. `ShowLevel` runs at creation and after a purchase, while `ShowPrice` also follows every
 * money change. The owning panel hears of each attempt through `onPressed` and of each success
 * through `onBought`.
 */
#include "game/workshop/panels/TesterCard.h"

#include "engine/ui/Slider.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/panels/PanelSupport.h"
#include "game/workshop/workers/WorkerNames.h"

namespace game {

namespace {

constexpr Seconds kFillLength = 0.2f;

std::string BonusSuffix() {
    const float bonus = BuffMgr::Instance().diamondTestworkEfficiency;
    // The bonus is a fraction, so 0.2 reads as 20 percent with a minus sign. With no bonus nothing
    // is added.
    return bonus > 0 ? fmt::format("  <color=#FF0100>({})</color>", Figures::SignedPercent('-', bonus * 100))
                     : "";
}

}  // namespace

void TesterCard::OnCreate() {
    UICtrl::OnCreate();
    hold = HoldRepeat(View("LvButton"));
    AddButtonListener("LvButton", &TesterCard::OnLevelUp);
    Listen(EventName::UPDATE_MONEY, &TesterCard::ShowPrice);

    SetText("NameText", WorkerNames::Of(SERVICE_TYPE::TEST, tester));
    upgrade.ReportLevel();
    ShowLevel();
    ShowPrice();
}

void TesterCard::ShowLevel() {
    const TestWorkLevelUpConfige& row = upgrade.Row();
    const int limit = GameConfig::Instance().testShopLvLimit;
    SetText("Icon/Lv/LvText", fmt::format("Lv.{}", row.Level));
    SetText("Progress/Text", Figures::Progress(row.Level, limit));
    // The time is the row's own. The bonus stands beside it and is not subtracted.
    SetText("CurrentTime/Text", Figures::Seconds(row.WaitTime) + BonusSuffix());
    SetText("DescText", LanMgr::GetStr(row.Des));
    View("NextTime").SetActive(!upgrade.IsAtTop());
    if (!upgrade.IsAtTop()) {
        const Seconds change = upgrade.TimeChange();
        SetText("NextTime/Text", Figures::SignedSeconds(change < 0 ? '-' : '+', change));
    }

    const Ref<Slider> bar = View<Slider>("Progress/Slider");
    // The new fill starts from wherever the bar stands now, so an interrupted one carries on
    // without a jump.
    filling.Kill();
    // Both numbers are cast because whole-number division would give 0 below the limit: level 5 of
    // 20 must fill 0.25.
    filling = TweenValue(bar, bar->Value(), static_cast<float>(row.Level) / static_cast<float>(limit),
                         kFillLength, [bar](float value) { bar->SetValue(value); });
}

void TesterCard::ShowPrice() {
    View("Spend/Max").SetActive(upgrade.IsAtTop());
    View("Spend/unMax").SetActive(!upgrade.IsAtTop());
    SetText("Spend/unMax/NeedText", GameUtils::ListToStr(upgrade.Price()));
    ShowBuyable(View("LvButton"), upgrade.CanBuy());
}

void TesterCard::Tick() {
    // Repeats end quietly once the next level can't be bought. A tap skips this check and so can
    // show the refusal.
    if (hold.IsDue([this] { return upgrade.CanBuy(); })) OnLevelUp();
}

void TesterCard::OnLevelUp() {
    // Called before the purchase, so the panel hears of a press that is refused too.
    onPressed();
    if (const auto why = upgrade.Buy()) return ShowRefusal(*why);

    ShowLevel();
    ShowPrice();
    SoundMgr::PlaySound(Sound::LevelUp);
    // Comes after the purchase, so a listener that reads the tester's time gets the new level's.
    onBought();
}

}  // namespace game
