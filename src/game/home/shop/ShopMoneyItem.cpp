#include "game/home/shop/ShopMoneyItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/windows/Window.h"
#include "game/home/shop/ShopData.h"
#include "game/services/ads/AdPlacements.h"

namespace game {

ShopMoneyItem::ShopMoneyItem()
    : ShopPackItem({.award = AWARD_TYPE::MONEY,
                    .adPlacement = AdPlacement::kShopMoney,
                    .adCount = &ShopData::moneyAdCount,
                    .lastAdTime = &ShopData::lastMoneyAdTime,
                    .icon = "Icon_Shopping_Money",
                    .icons = 3}) {}

void ShopMoneyItem::ShowOffer() {
    SetText("Pic/Text", fmt::format("{}min", curData->DiamondQuantity));
    SetText("Buy1/DiamText", fmt::to_string(curData->PackagePrice));
}

void ShopMoneyItem::Buy2() {
    GameDataMgr& data = GameDataMgr::Instance();
    if (curData->PackagePrice > static_cast<double>(data.Diamond())) {
        return UIMgr::Instance().ShowTips(LanMgr::GetStr("当前钻石不足，无法兑换钱"));
    }
    Grant();
    data.SetDiamond(data.Diamond() - Saturate(curData->PackagePrice));
}

}  // namespace game
