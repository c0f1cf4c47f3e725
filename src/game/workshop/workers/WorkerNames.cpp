#include "game/workshop/workers/WorkerNames.h"

#include <algorithm>

#include "game/data/tables/WorkshopTables.h"
#include "game/framework/text/LanMgr.h"

namespace game::WorkerNames {

namespace {

/// A round of names, in the order in which a new workshop opens its kinds.
constexpr SERVICE_TYPE kRound[] = {SERVICE_TYPE::TEST, SERVICE_TYPE::REPAIR, SERVICE_TYPE::WASH,
                                   SERVICE_TYPE::PAINT, SERVICE_TYPE::PERFORMANCE};

}  // namespace

int RowOf(SERVICE_TYPE kind, int placeIndex) {
    const auto seat = std::ranges::find(kRound, kind) - std::begin(kRound);
    const int dealt = std::max(placeIndex, 0) * static_cast<int>(std::size(kRound)) + static_cast<int>(seat);
    const int names = std::max(GameConfigDataBase::GetLength<WorkerConfig>(), 1);
    return dealt % names + 1;
}

std::string Of(SERVICE_TYPE kind, int placeIndex) {
    return LanMgr::GetStr(GameConfigDataBase::Require<WorkerConfig>(RowOf(kind, placeIndex)).Name);
}

}  // namespace game::WorkerNames
