/*
 * Sets up the money variant of a shop pack, whose button is paid for in diamonds.
 */
#include "game/home/shop/ShopMoneyItem.h"

#include "game/data/tables/ShopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/Figures.h"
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

// Init has already written the plain quantity to "Pic/Text", and this replaces it with a length of
// time. Init calls it for packs not taken by video, so video packs keep the plain number.
void ShopMoneyItem::ShowOffer() {
    SetText("Pic/Text", Figures::Minutes(curData->DiamondQuantity));
    SetText("Buy1/DiamText", fmt::to_string(curData->PackagePrice));
}

void ShopMoneyItem::Buy2() {
    const Terms pack{.prices = {Price::Diamonds(Saturate(curData->PackagePrice))}};
    // Grant is passed as the delivery, so the money and any doubling belong to a purchase that
    // went through. Too few diamonds are answered with a toast.
    if (const auto why = Take(pack, [this] { Grant(); })) {
        return ShowRefusal(*why, {.needsDiamonds = RefusalAnswer::Toast("当前钻石不足，无法兑换钱")});
    }
}

}  // namespace game
