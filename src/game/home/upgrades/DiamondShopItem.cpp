/*
 * Shows one upgrade on a card and buys its next level on a click. `Init` points the card at an
 * upgrade and redraws all of it; a purchase refreshes only the figures, the button and the bar.
 * `SetButton` notes the diamonds it judged by, and `Tick` calls it again once the player's total
 * differs.
 */
#include "game/home/upgrades/DiamondShopItem.h"

#include "engine/ui/UiTweens.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr Seconds kFillTime = 0.5f;

}  // namespace

void DiamondShopItem::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("LvUpButton", &DiamondShopItem::OnLevelUp);
}

void DiamondShopItem::Init(int index) {
    upgrade = DiamondUpgrade(index);
    SetText("NameText", upgrade.Name());
    View<Image>("IconBG/Icon").sprite = GamePool::GetSprite(upgrade.Icon());
    // The card may still be filling for the upgrade it showed before, and that tween would
    // overwrite the bar set below.
    filling.Kill();
    View<Image>("Progress/ProgressBar").fillAmount = upgrade.Progress();
    SetProgress();
    SetButton();
}

/// Diamonds from the shop, which opens over the market, arrive without `UPDATE_DIAMOND`.
void DiamondShopItem::Tick() {
    if (GameDataMgr::Instance().Diamond() != shownDiamonds) SetButton();
}

void DiamondShopItem::OnLevelUp() {
    // `Buy` answers nothing on success. After a refusal the card keeps its figures, as no level
    // was gained.
    if (const auto why = upgrade.Buy()) return ShowRefusal(*why);
    SetProgress();
    SetButton();
    filling.Kill();
    filling = TweenFill(View<Image>("Progress/ProgressBar"), upgrade.Progress(), kFillTime);
    SoundMgr::PlaySound(Sound::LevelUp);
}

void DiamondShopItem::SetProgress() {
    SetText("IconBG/Lv/LvText", GameUtils::NumToStr(upgrade.Level()));
    SetText("LvUpButton/NeedText", GameUtils::NumToStr(upgrade.Price()));
    SetText("Progress/Text", upgrade.CurrentValue());
    SetText("DesText", upgrade.Description());
}

void DiamondShopItem::SetButton() {
    shownDiamonds = GameDataMgr::Instance().Diamond();
    // Having exactly the price is enough. At the top the button is hidden, whatever this says.
    const bool canPay = shownDiamonds >= upgrade.Price();
    View("Max").SetActive(upgrade.IsAtTop());
    View("LvUpButton").SetActive(!upgrade.IsAtTop());
    GameUtils::SetButtonEnable(View<Button>("LvUpButton"), canPay);
    View<Text>("LvUpButton/NeedText").color = canPay ? Color() : GameDataMgr::redColor;
}

}  // namespace game
