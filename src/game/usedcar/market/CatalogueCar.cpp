/*
 * Looks up catalogue rows by index and builds picture paths from them.
 */
#include "game/usedcar/market/CatalogueCar.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"

namespace game {

const AutoGuideConfig* CatalogueCar(int carIndex) {
    const auto& rows = GameDataMgr::Instance().autoGuideConfigs;
    // An emptied slot carries kNoCar, which is -1, so callers must expect null.
    if (carIndex < 0 || carIndex >= std::ssize(rows)) return nullptr;
    return rows[static_cast<std::size_t>(carIndex)];
}

std::string CarPicturePath(const AutoGuideConfig& car) {
    return "SpriteNew/IconCar/" + car.PicName + ".png";
}

}  // namespace game
