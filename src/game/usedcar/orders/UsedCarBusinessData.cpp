/*
 * Keeps the board of VIP orders: fills it at the start, picks clients for orders and looks up
 * accepted ones.
 */
#include "game/usedcar/orders/UsedCarBusinessData.h"

#include <algorithm>

namespace game {

UsedCarBusinessData::UsedCarBusinessData() {
    constexpr int kOpeningOrders = 2;
    for (int i = 0; i < kOpeningOrders; ++i) {
        // Drawn before the order joins the board, because its default npcNameIndex would count
        // client 0 as taken.
        const int client = NameIndex();
        itemDatas.emplace_back(std::make_shared<BusinessItemData>())->npcNameIndex = client;
    }
}

int UsedCarBusinessData::NameIndex() {
    // One round at most: on a board that has every client, one orders twice.
    for (int tried = 0; tried < BusinessItemData::kClientNames; ++tried) {
        // The cursor moves here and again on return, so the two opening orders get clients 1 and
        // 3.
        if (++nameIndex >= BusinessItemData::kClientNames) nameIndex = 0;
        if (std::ranges::count(itemDatas, nameIndex, &BusinessItemData::npcNameIndex) == 0) break;
    }
    return nameIndex++;
}

bool UsedCarBusinessData::HasThisTask(std::string_view carId) const {
    using enum BusinessItemData::State;
    return std::ranges::any_of(itemDatas, [&](const auto& order) {
        return order->carId == carId && (order->state == RUNNING || order->state == TIME);
    });
}

}  // namespace game
