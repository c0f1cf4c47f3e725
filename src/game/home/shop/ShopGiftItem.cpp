#include "game/home/shop/ShopGiftItem.h"

#include "game/data/GameDataMgr.h"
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
    if (stops.HasTwoWorker()) return;
    GameDataMgr& data = GameDataMgr::Instance();
    data.workshopData->unlockCarStopCount = 2;
    stops.SetStopWorker(1);
    data.SaveWorkshopData();
}

}  // namespace

void ShopGiftItem::Init(const NewcomerPackageData& gift) {
    curdata = gift;
    moneyNumber = std::max(IncomeOf(gift.moneyCount), kLeastMoney);
    ShowAmount("money/Count", moneyNumber);
    ShowAmount("diam/Count", gift.diamCount);
    AddButtonListener("BtnClick", &ShopGiftItem::Buy);
    ShowButton();
}

void ShopGiftItem::Buy() {
    Pay(AWARD_TYPE::MONEY, moneyNumber);
    Pay(AWARD_TYPE::DIAMOND, curdata.diamCount);
    Record().isGetGift_Newcomerpackage = true;
    HireSecondTester();
    GameDataMgr::Instance().SaveShopData();
    AttributionEvent::Instance().TrackEventNew("newgift");
    ShowButton();
}

void ShopGiftItem::ShowButton() {
    const bool isTaken = Record().isGetGift_Newcomerpackage;
    View<Button>("BtnClick").interactable =
        !isTaken && GameDataMgr::Instance().Level() < GameDataMgr::levelTwoTester;
    if (isTaken) SetText("BtnClick/ButText", LanMgr::GetStr("已领取"));
}

}  // namespace game
