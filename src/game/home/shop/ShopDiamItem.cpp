/*
 * Sets up the diamond variant of a shop pack and decides which packs its button hands out.
 * Payment, doubling and saving are left to the base class's Grant.
 */
#include "game/home/shop/ShopDiamItem.h"

#include <algorithm>

#include "game/data/tables/ShopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/home/shop/ShopData.h"
#include "game/services/ads/AdPlacements.h"

namespace game {

namespace {

/// The packs that the shop stocks; the button of any other row does nothing.
constexpr std::string_view kProducts[] = {"3", "4", "5", "6"};

}  // namespace

// With 4 icons, packs 5 and 6 share the picture of pack 4.
ShopDiamItem::ShopDiamItem()
    : ShopPackItem({.award = AWARD_TYPE::DIAMOND,
                    .adPlacement = AdPlacement::kShopDiamonds,
                    .adCount = &ShopData::diamAdCount,
                    .lastAdTime = &ShopData::lastDiamAdTime,
                    .icon = "Icon_Shopping_Diamond",
                    .icons = 4}) {}

void ShopDiamItem::Buy2() {
    // No price is set, so being stocked is the one condition given here. An id such as "7" counts
    // 0, which closes the offer.
    const Terms pack{.isOpen = std::ranges::count(kProducts, curData->id) > 0};
    if (const auto why = Take(pack, [this] { Grant(); })) return ShowRefusal(*why, RefusalAnswers::Silent());
}

}  // namespace game
