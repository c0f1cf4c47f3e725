#include "game/workshop/records/WorkerData.h"

#include "game/data/GameDataMgr.h"

namespace game {

int WorkerData::FirstId(game::SERVICE_TYPE type) {
    switch (type) {
        case SERVICE_TYPE::REPAIR: return 2;
        case SERVICE_TYPE::PAINT: return 8;
        case SERVICE_TYPE::PERFORMANCE: return 11;
        case SERVICE_TYPE::WASH: return 13;
        case SERVICE_TYPE::Canteen: return 24;
        case SERVICE_TYPE::Gastation: return 28;
        default: return 0;
    }
}

void WorkerData::Init(game::SERVICE_TYPE type, int placeIndex) {
    SERVICE_TYPE = type;
    if (type != SERVICE_TYPE::NONE) index = FirstId(type) + placeIndex;
    skillItemLv.assign(GameDataMgr::ItemsCount(type), 0);
    if (!skillItemLv.empty()) skillItemLv.front() = 1;
}

}  // namespace game
