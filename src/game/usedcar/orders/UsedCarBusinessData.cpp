#include "game/usedcar/orders/UsedCarBusinessData.h"

namespace game {

// TODO(usedcar): the two orders draw their client and car (`Init` with `NameIndex`)
UsedCarBusinessData::UsedCarBusinessData()
    : itemDatas{std::make_shared<BusinessItemData>(), std::make_shared<BusinessItemData>()} {}

}  // namespace game
