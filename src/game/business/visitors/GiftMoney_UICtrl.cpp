/*
 * Offers a sum worked out from the workshop's average takings and pays it once the ad calls back.
 * Init must follow Open, since it sets the sum and fills in the texts. The ad's callback and the
 * give-up button both end in Close, which brings the home screen's interface back and sends the
 * waiting visitor away.
 */
#include "game/business/visitors/GiftMoney_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/core/GameUtility.h"
#include "game/framework/launch/Ads.h"
#include "game/framework/money/BigNumber.h"
#include "game/framework/widgets/StarShineComp.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/services/ads/AdPlacements.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

GiftMoney_UICtrl& GiftMoney_UICtrl::Open() {
    return UIMgr::Instance().ShowUIViewNew<GiftMoney_UICtrl>("GiftMoneyUI");
}

void GiftMoney_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(moneyText, "Content/Reward/Text");
    Bind(descText, "Content/Image/DescText");
    Bind(revenueText, "Content/RevenueText");
    Bind(lightImage, "Content/Light");
    Bind(starGo, "Content/Role/Star");
    AddButtonListener("Content/AdButton", &GiftMoney_UICtrl::ADGet);
    AddButtonListener("Content/GiveUpButton", &GiftMoney_UICtrl::OnGiveUp);
    HomeScreen::HideNomalUI();
}

void GiftMoney_UICtrl::Init(std::int64_t /*money*/) {
    const bool english = LanMgr::Language() == LanType::EN;
    if (english) GameUtility::SetTextLeft(*descText);
    const WorkshopData& workshop = *GameDataMgr::Instance().workshopData;
    // An average of 1000 gives 1000 * 3 + 600 = 3600. The sum is done in double, so a very large
    // average cannot overflow an integer while it is multiplied.
    moneyNum = Saturate<std::int64_t>(static_cast<double>(workshop.GetOnlineAverage()) * kAverages + kBonus);
    moneyText->text = "+" + GameUtils::ListToStr(GameUtils::NumToList(moneyNum));
    revenueText->text =
        "+" + GameUtils::NumToStr(workshop.GetWorkshopAverageY()) + (english ? "/Car" : "/车");
    for (const Ref<Node>& star : starGo->Children())
        star->GetOrAdd<StarShineComp>().Init(StarShineType::None);
}

void GiftMoney_UICtrl::Tick() {
    // Scaled by the frame time, so the turn does not depend on the frame rate: a frame of 0.02 s
    // turns it by 0.3 degrees.
    lightImage->Rotate({0, 0, -kLightTurn * Time::Delta()});
}

void GiftMoney_UICtrl::ADGet() {
    Ads::ShowAD(AdPlacement::kTycoon, {this, &GiftMoney_UICtrl::ShowADCallback});
}

void GiftMoney_UICtrl::ShowADCallback() {
    // Paid before closing, because the award animation starts from the position of this window's
    // money text.
    GetRward(moneyNum);
    Close();
}

void GiftMoney_UICtrl::GetRward(std::int64_t num) {
    UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, num, moneyText->GetNode().Position());
}

void GiftMoney_UICtrl::OnGiveUp() {
    SoundMgr::PlaySound(Sound::Button);
    Close();
}

void GiftMoney_UICtrl::Close() {
    // A second call while closing would otherwise send the move-out event again.
    if (IsClosing()) return;
    UICtrl::Close();
    HomeScreen::ShowNomalUI();
    // However the window goes, the sponsor goes too: it would otherwise stand on, paused.
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITOR_MOVEOUT);
}

}  // namespace game
