/*
 * Takes the figures from the last handbook entry, plus saved condition and one level row's
 * `UpQte`, so the configs and the save must be loaded before one is built.
 */
#include "game/racing/records/MaxCarData.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/CellText.h"
#include "game/racing/records/CarLevelUpdaData.h"

namespace game {

MaxCarData::MaxCarData() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const std::size_t best = data.carHandbookConfigs.size() - 1;
    const std::string& id = data.carLevelUpConfigs.at(best)->id;
    const auto& car = GameConfigDataBase::Require<CarHandbookConfig>(id);

    topSpeed = car.Topspeed;
    maxTopspeed = car.MaxTopspeed;
    acceTime = car.AcceTime;
    maxAcceTime = car.MaxAcceTime;
    speedRatio = CellText::To<float>(car.SpeedRatio);
    maxQte = car.MaxQte;
    qte = car.Qte + data.carLevelUpConfigs.at(CarLevelUpConfig::kRowsPerCar * best)->UpQte;
    // `at` throws when the save has no entry for this car.
    stateValue = data.carLevelUpDatas->carDatas.at(id).stateValue;
}

}  // namespace game
