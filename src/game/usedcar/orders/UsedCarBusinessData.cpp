#include "game/usedcar/orders/UsedCarBusinessData.h"

namespace game {

// TODO(usedcar): the two orders draw their client and car (`Init` with `NameIndex`)
UsedCarBusinessData::UsedCarBusinessData()
    : itemDatas{std::make_shared<BusinessItemData>(), std::make_shared<BusinessItemData>()} {}

bool UsedCarBusinessData::HasThisTask(std::string_view carId) const {
    using enum BusinessItemData::State;
    return std::ranges::any_of(itemDatas, [&](const auto& order) {
        return order->carId == carId && (order->state == RUNNING || order->state == TIME);
    });
}

}  // namespace game
