/*
 * Shows one of the four ad offers in a popup and pays it out after the video. Open creates the
 * window, Init fills it in for the offer, and the yes button gives ADMgr a callback that grants
 * the reward, counts it and closes the popup. The offer, the money and the start position travel
 * inside that callback, so the payout does not need the popup to be open still. Money goes out
 * through the award animation, team work and double checkout through events, and the convoy
 * straight to the home window.
 */
#include "game/home/offers/AD_Popup_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/home/offers/WorkshopGlance.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/missions/MissionMgr.h"
#include "game/services/ads/ADMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

constexpr const char* kConvoyMission = "13";

struct OfferRow {
    std::string_view placement;
    int PlayerData::*timesGranted;
    std::string_view rewardPicture;
    void (*glance)();
};

/// In the order of `AdOffer`.
constexpr OfferRow kOffers[] = {
    {event_ExcitationAD::kInvestor, &PlayerData::event_ad_investor_times, "Sprite/New/Icon/GoldSmall_1.png",
     [] {}},
    {event_ExcitationAD::kTeamWork, &PlayerData::event_ad_accelerate_times, "Sprite/New/Icon/Clock.png",
     WorkshopGlance::AtFirstRepairBay},
    {event_ExcitationAD::kDoubleCheckout, &PlayerData::event_ad_money_times,
     "Sprite/New/Icon/GoldSmall_1.png", WorkshopGlance::AtFirstRepairBay},
    {event_ExcitationAD::kSelfDrivingTeam, &PlayerData::event_ad_AD_times, "Sprite/New/Icon/Car.png",
     WorkshopGlance::AtArrivals},
};

// The enum value is the row number, so a new offer needs its row in kOffers at the same position:
// Convoy is 3 and gets the fourth row.
const OfferRow& RowOf(AdOffer offer) {
    return kOffers[static_cast<int>(offer)];
}

HomeUI_UICtrl& Home() {
    return *UIMgr::Instance().homeUI;
}

void Grant(AdOffer offer, std::int64_t money, Vec3 from) {
    switch (offer) {
        case AdOffer::Investor: UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, money, from); break;
        case AdOffer::TeamWork: EventMgr::Instance().DispatchEvent(EventName::AD_TEAM); break;
        case AdOffer::DoubleCheckout: EventMgr::Instance().DispatchEvent(EventName::AD_DOUBLECHECKOUT); break;
        case AdOffer::Convoy:
            Home().OnSelfDriving(true);
            MissionMgr::Instance().AddMission(kConvoyMission);
            break;
    }
}

void CountGrant(AdOffer offer) {
    PlayerData& player = *GameDataMgr::Instance().playerData;
    AnalyticsEvent::event_adshow(static_cast<int>(offer));
    // Raised before event_AD, so that the totals sent there include this grant.
    ++(player.*RowOf(offer).timesGranted);
    AnalyticsEvent::event_AD(player.event_ad_investor_times, player.event_ad_accelerate_times,
                             player.event_ad_money_times, player.event_ad_AD_times);
}

}  // namespace

void AD_Popup_UICtrl::Open(AdOffer offer) {
    UIMgr::Instance().ShowUIViewNew<AD_Popup_UICtrl>("AD_PopupUI").Init(offer);
    SoundMgr::PlaySound(Sound::Button);
}

void AD_Popup_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/AdButton", &AD_Popup_UICtrl::OnYesBtn);
    AddButtonListener("Content/NoButton", &AD_Popup_UICtrl::OnNoBtn);
    // Paired with ShowNomalUI in Close, which brings the normal UI back.
    Home().HideNomalUI();
}

void AD_Popup_UICtrl::Init(AdOffer offer) {
    using LanMgr::GetStr;
    ADType = offer;
    View<Image>("Content/Icon/Image").sprite = GamePool::GetSprite(AdOfferRules::PicturePath(offer));
    View<Image>("Content/Reward/Image").sprite = GamePool::GetSprite(RowOf(offer).rewardPicture);
    switch (offer) {
        case AdOffer::Investor:
            // Worked out once and kept, so that the sum on show is the sum paid, even if the
            // revenue changes during the video.
            moneyNum = AdOfferRules::InvestorMoney();
            return Present(GetStr("大方投资人！"), GetStr("有一位老板想投资你的汽车修理厂！"),
                           GameUtils::NumToStr(moneyNum));
        case AdOffer::TeamWork:
            return Present(
                GetStr("团队协作"),
                GetStr("修理厂所有车间的服务时间减少100%，持续{0}秒！", AdOfferRules::TeamWorkSeconds()),
                GetStr("时间减少100%"));
        case AdOffer::DoubleCheckout:
            return Present(
                GetStr("钻石品质"),
                GetStr("车辆结账时获得双倍收益，持续{0}秒！", AdOfferRules::DoubleCheckoutSeconds()),
                GetStr("获得双倍收益"));
        case AdOffer::Convoy:
            return Present(
                GetStr("自驾游车队"),
                GetStr("一组自驾游车队正通过本市，在继续旅途之前，他们希望到你的修理厂好好检查一下车况"),
                GetStr("一大波车辆即将前来，持续120秒"));
    }
}

void AD_Popup_UICtrl::Present(std::string title, std::string description, std::string reward) const {
    SetText("Content/TitleText", std::move(title));
    SetText("Content/DescText", std::move(description));
    SetText("Content/Reward/Text", std::move(reward));
}

void AD_Popup_UICtrl::OnYesBtn() {
    // Read now, because the picture may be gone by the time the reward is paid.
    const Vec3 from = View("Content/Reward/Image").Position();
    const auto reward = [offer = ADType, money = moneyNum, from, popup = Ref<AD_Popup_UICtrl>(*this)] {
        GetReward(offer, money, from, popup);
    };
    ADMgr::Instance().ShowAD(RowOf(ADType).placement, {&Home(), reward});
    SoundMgr::PlaySound(Sound::Button);
}

void AD_Popup_UICtrl::GetReward(AdOffer offer, std::int64_t money, Vec3 from, Ref<AD_Popup_UICtrl> popup) {
    Grant(offer, money, from);
    CountGrant(offer);
    // The reward is already paid and counted here; what is left needs a popup to close.
    if (!popup) return;
    // Must be set before the popup closes, since Close reports a convoy as declined while this is
    // false.
    popup->isGranted = true;
    popup->CloseThen({popup, RowOf(offer).glance});
}

void AD_Popup_UICtrl::OnNoBtn() {
    Close();
    SoundMgr::PlaySound(Sound::Button);
}

void AD_Popup_UICtrl::Close() {
    // A second call during the closing would otherwise decline the convoy and show the normal UI
    // twice.
    if (IsClosing()) return;
    UICtrl::Close();
    // The convoy alone needs a refusal reported, because ConvoyOffer stays in its Asking state
    // until it gets an answer.
    if (ADType == AdOffer::Convoy && !isGranted) Home().OnSelfDriving(false);
    Home().ShowNomalUI();
}

}  // namespace game
