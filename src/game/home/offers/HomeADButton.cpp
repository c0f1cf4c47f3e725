/*
 * Alternates one slot between showing an offer and staying hidden, with one Check per period of
 * ADUpdateTime seconds. Offers are drawn from the pool in AdOffers and go back there when
 * withdrawn. A convoy bypasses the draw: AdOffers clears both buttons and sets their offers
 * itself.
 */
#include "game/home/offers/HomeADButton.h"

#include "game/data/GameConfig.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/AD_Popup_UICtrl.h"
#include "game/home/offers/AdOffers.h"
#include "game/home/screen/HomeButtons.h"

namespace game {

HomeADButton::HomeADButton(AdOffers& pool, Node& slot)
    : pool(pool), btn(slot.At<Button>("GamesAD")), anim(slot.Get<Animator>()) {}

void HomeADButton::OnCreate() {
    btn->AddListener({this, &HomeADButton::OnBtnClick});
}

/// An inactive slot plays nothing, so its look catches up here.
void HomeADButton::OnEnable() {
    btn->GetNode().SetActive(adIndex.has_value());
    if (adIndex) ShowButton(*adIndex);
}

void HomeADButton::SetIsCheck(bool on) {
    isCheck = on;
    if (!on) timer = 0;
}

void HomeADButton::Tick() {
    // While a convoy runs, an offer on show stays up; an empty slot goes on counting.
    if (!isCheck || (adIndex && GameMgr::Instance().isAdSelfDriving)) return;
    timer += Time::Delta();
    if (timer >= static_cast<Seconds>(GameConfig::Instance().ADUpdateTime)) Check();
}

void HomeADButton::Check() {
    timer = 0;
    // A withdrawn offer leaves the slot empty until the next period, and an empty pool does the
    // same.
    if (adIndex) return Withdraw();
    adIndex = pool->GetADIndex();
    if (adIndex) ShowButton(*adIndex);
}

void HomeADButton::Withdraw() {
    if (!adIndex) return;
    pool->RemoveADIndex(*std::exchange(adIndex, std::nullopt));
    anim->Play("GamesAD_Close");
}

void HomeADButton::SelfDrivingTime(AdOffer offer) {
    // Overwrites what was there, so the caller must withdraw an earlier offer first or the pool
    // loses it.
    adIndex = offer;
    ShowButton(offer);
}

void HomeADButton::ShowButton(AdOffer offer) const {
    btn->GetNode().At<Image>("Icon").sprite = GamePool::GetSprite(AdOfferRules::PicturePath(offer));
    btn->GetNode().At<Text>("Label").text = LanMgr::GetStr(AdOfferRules::Label(offer));
    anim->Play("GamesAD_Open");
}

void HomeADButton::OnBtnClick() {
    if (!adIndex || HomeButtons::IsRefused()) return;
    // Copied first, because Check withdraws the offer and clears adIndex.
    const AdOffer offer = *adIndex;
    Check();
    AD_Popup_UICtrl::Open(offer);
}

}  // namespace game
