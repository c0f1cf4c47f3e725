#pragma once

#include <boost/describe.hpp>

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// The progress of a mission, daily, milestone, assistant step or challenge.
struct MissionCurrentData {
    bool isGet = false;  ///< The reward has been claimed.
    std::int64_t currentNum = 0;

    bool IsWaiting(std::int64_t target) const { return !isGet && currentNum >= target; }
};
BOOST_DESCRIBE_STRUCT(MissionCurrentData, (), (isGet, currentNum))

/// By table id.
using MissionCells = OrderedMap<std::string, std::shared_ptr<MissionCurrentData>>;

/// The cell of an id, created empty when there is none. It stays where it is while others are added.
template <class Cell>
Cell& CellOf(OrderedMap<std::string, std::shared_ptr<Cell>>& cells, const std::string& id) {
    std::shared_ptr<Cell>& cell = cells[id];
    if (!cell) cell = std::make_shared<Cell>();
    return *cell;
}

/// Whether some cell has reached its row's `Target` and is unclaimed. One without a row has not.
template <class Row>
bool HasWaitingReward(const MissionCells& cells) {
    return std::ranges::any_of(cells, [](const auto& entry) {
        const Row* row = GameConfigDataBase::GetConfigData<Row>(entry.first);
        return row && entry.second->IsWaiting(row->Target);
    });
}

/// Null outside the table.
template <class Row>
const Row* RowAt(int position) {
    const auto& rows = GameConfigDataBase::GetConfigDatas<Row>();
    return position >= 0 && position < std::ssize(rows) ? rows[position] : nullptr;
}

}  // namespace game
