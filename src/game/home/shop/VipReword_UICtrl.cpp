/*
 * Works out what an ended membership still owes when the window is created, and pays it on the
 * click that closes the window. Both amounts stay in fields, so what is paid is what was shown.
 */
#include "game/home/shop/VipReword_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/windows/Window.h"
#include "game/home/shop/MembershipCard.h"

namespace game {

void VipReword_UICtrl::OpenIfDue() {
    const ShopData& record = *GameDataMgr::Instance().shopData;
    if (record.isVipState && !record.IsHasVipTime()) UIMgr::Instance().Open<VipReword_UICtrl>("VipRewordUI");
}

void VipReword_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    const ShopData& record = *GameDataMgr::Instance().shopData;
    // With no days left, both amounts stay 0 and no table row is required. Three days at 200
    // diamonds a day make 600.
    if (const std::int64_t days = record.GetVipCount(); days > 0) {
        const auto& row =
            GameConfigDataBase::Require<VipShopBuyConfig>(MembershipCard::Of(record.vipType).rowId);
        const VipReward daily = VipReward::Parse(row.DaysReword);
        meneyCount = daily.money * days;
        diamCount = daily.diamonds * days;
    }
    SetText("Content/RewordMoney/Count", GameUtils::NumToStr(meneyCount));
    SetText("Content/RewordDiam/Count", GameUtils::NumToStr(diamCount));
    AddButtonListener("Content/CloseButton", &VipReword_UICtrl::BtnClick);
}

void VipReword_UICtrl::BtnClick() {
    UIMgr::Instance().AwardAnim(AWARD_TYPE::DIAMOND, diamCount, GetNode().Position());
    UIMgr::Instance().AwardAnim(AWARD_TYPE::MONEY, meneyCount, GetNode().Position());
    Close();

    GameDataMgr& data = GameDataMgr::Instance();
    // `OpenIfDue` judges by this record, so it is replaced and saved as soon as the days are paid.
    data.shopData = ShopData();
    data.SaveShopData();
}

}  // namespace game
