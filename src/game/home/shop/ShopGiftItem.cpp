/*
 * Offers a gift that can be taken once and brings money, diamonds and a second worker. Init fixes
 * the amounts, Buy passes the terms from Ask to Take, and Deliver pays and records the gift.
 * ShowButton checks the same terms, so the button and the purchase follow one rule.
 */
#include "game/home/shop/ShopGiftItem.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"
#include "game/home/shop/ShopData.h"
#include "game/services/analytics/AttributionEvent.h"
#include "game/workshop/places/CarStopCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr std::int64_t kLeastMoney = 5000;

void HireSecondTester() {
    CarStopCtrl& stops = *WorkSpaceMgr::Instance().carStopCtrl;
    // With two workers already there, the workshop record is neither changed nor saved.
    if (stops.HasTwoWorker()) return;
    GameDataMgr& data = GameDataMgr::Instance();
    data.workshopData->unlockCarStopCount = 2;
    stops.SetStopWorker(1);
    data.SaveWorkshopData();
}

}  // namespace

void ShopGiftItem::Init(const NewcomerPackageData& gift) {
    curdata = gift;
    // The amount is worked out once, so Deliver pays the number shown even if the income changes
    // meanwhile. At 20 a minute, 60 minutes make 1,200, and the floor raises that to 5,000.
    moneyNumber = std::max(IncomeOf(gift.moneyCount), kLeastMoney);
    ShowAmount("money/Count", moneyNumber);
    ShowAmount("diam/Count", gift.diamCount);
    AddButtonListener("BtnClick", &ShopGiftItem::Buy);
    ShowButton();
}

Terms ShopGiftItem::Ask() {
    // Either condition is enough to close the gift: it has been taken, or the level has been
    // reached.
    return {.isAtTop = Record().isGetGift_Newcomerpackage ||
                       GameDataMgr::Instance().Level() >= GameDataMgr::levelTwoTester};
}

void ShopGiftItem::Buy() {
    // The greyed button is refusal enough.
    if (const auto why = Take(Ask(), [this] { Deliver(); }))
        return ShowRefusal(*why, RefusalAnswers::Silent());
    ShowButton();
}

void ShopGiftItem::Deliver() {
    Pay(AWARD_TYPE::MONEY, moneyNumber);
    Pay(AWARD_TYPE::DIAMOND, curdata.diamCount);
    // The flag must be set before SaveShopData, or the saved record would still offer the gift.
    // The worker belongs to another record, which HireSecondTester saves itself.
    Record().isGetGift_Newcomerpackage = true;
    HireSecondTester();
    GameDataMgr::Instance().SaveShopData();
    AttributionEvent::Instance().TrackEventNew("newgift");
}

void ShopGiftItem::ShowButton() {
    View<Button>("BtnClick").interactable = !Check(Ask());
    // A button greyed because of the level keeps its usual label; this text is for a gift that was
    // really taken.
    if (Record().isGetGift_Newcomerpackage) SetText("BtnClick/ButText", LanMgr::GetStr("已领取"));
}

}  // namespace game
