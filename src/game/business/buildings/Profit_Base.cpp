/*
 * Drives the shared level panel: it binds the template, keeps the price and its affordable look up
 * to date, and repeats the purchase while the button is held. `SetLevelBtn` records in `canLvup`
 * whether the price can be paid, and `Tick` hands that to the held button. `SetMaxButton` ends
 * both, and nothing here leaves the top state again.
 */
#include "game/business/buildings/Profit_Base.h"

#include "engine/ui/Slider.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/panels/PanelSupport.h"

namespace game {

namespace {

constexpr Seconds kFillLength = 0.2f;

}  // namespace

void Profit_Base::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener(View("BG").GetOrAdd<Button>(), &Profit_Base::Close);
    AddButtonListener("Content/BgTittle/CloseButton", &Profit_Base::Close);

    Bind(titleText, "Content/BgTittle/Text");
    Bind(explainText, "Content/Icon/DescText");
    Bind(totalAverageText, "Content/Icon/CurrentProfit/Text");
    Bind(itemTitleText, "Content/Lvup/Item/TypeText");
    Bind(stageText, "Content/Lvup/Item/Icon/Lv/LvText");
    Bind(progressBar, "Content/Lvup/Item/Progress/Slider");
    Bind(progressText, "Content/Lvup/Item/Progress/Text");
    Bind(itemExplainText, "Content/Lvup/Item/DescText");
    Bind(levelUpBtn, "Content/Lvup/Item/LvButton");
    Bind(btnText, "Content/Lvup/Item/Spend/unMax/NeedText");
    Bind(unMaxGo, "Content/Lvup/Item/Spend/unMax");
    Bind(maxGo, "Content/Lvup/Item/Spend/Max");

    hold = HoldRepeat(*levelUpBtn);
    AddButtonListener("Content/Lvup/Item/LvButton", [this] { OnLevelUp(); });
    // Money can change while the panel is open, through its own purchases too, so each change
    // checks the price again.
    Listen(EventName::UPDATE_MONEY, &Profit_Base::SetLevelBtn);
    SlidePanelIn(View("Content"));
    ShowHomeButtons(false);
    SoundMgr::PlaySound(Sound::Button);
}

void Profit_Base::OnBegin() {
    if (const Ref<Node> sight = Sight()) LookAbovePanel(*sight, View("Content"));
}

void Profit_Base::Tick() {
    // The condition is read from `canLvup` when it is asked, so it follows the price as levels are
    // bought.
    if (!isMax && hold.IsDue([this] { return canLvup; })) OnLevelUp();
}

void Profit_Base::SetLevelBtn() {
    // Money events still arrive at the top level, where there is no next level to price.
    if (isMax) return;
    const BigNumber cost = LevelCost();
    btnText->text = GameUtils::ListToStr(cost);
    const bool affordable = GameUtils::Compare(GameDataMgr::Instance().Money(), cost);
    ShowBuyable(*levelUpBtn, affordable);
    btnText->color = PriceColor(affordable);
    canLvup = affordable;
}

void Profit_Base::SetMaxButton() {
    isMax = true;
    canLvup = false;
    hold.Release();
    levelUpBtn->SetActive(false);
    unMaxGo->SetActive(false);
    maxGo->SetActive(true);
}

void Profit_Base::SetBar(float fill) {
    // The old glide is stopped so that two do not move one slider. The new one starts from what is
    // shown: a bar caught at 0.45 goes from there to 0.6.
    filling.Kill();
    filling = TweenValue(progressBar, progressBar->Value(), fill, kFillLength,
                         [bar = progressBar](float value) { bar->SetValue(value); });
}

void Profit_Base::Close() {
    // Keeps a second tap from putting the panel away twice.
    if (IsClosing()) return;
    UICtrl::Close();
    PutPanelAway(View("Content"));
}

}  // namespace game
