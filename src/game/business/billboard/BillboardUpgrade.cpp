/*
 * Reads the billboard's levels from the config table and sells the next one. The saved
 * `indexBillBoard` is the only state, and the functions reach it through `Index`, so a purchase
 * shows in the next call to any of them. `Ask` states the terms, and `Buy` hands `Take` the step
 * that raises the level.
 */
#include "game/business/billboard/BillboardUpgrade.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

const std::vector<const BillBoardConfig*>& Boards() {
    return GameConfigDataBase::GetConfigDatas<BillBoardConfig>();
}

int Last() {
    return static_cast<int>(Boards().size()) - 1;
}

int Index() {
    // A saved index outside the table is brought back to its nearest end.
    return std::clamp(GameDataMgr::Instance().workshopData->indexBillBoard, 0, Last());
}

}  // namespace

const BillBoardConfig& BillboardUpgrade::Row() {
    return *Boards().at(Index());
}

bool BillboardUpgrade::IsAtTop() {
    return Index() >= Last();
}

Seconds BillboardUpgrade::Interval(const BillBoardConfig& row) {
    // A row whose `Time` exceeds the base interval gives 0, not a negative wait.
    return std::max(0.0f, kBaseInterval - row.Time);
}

const BillBoardConfig& BillboardUpgrade::NextRow() {
    // At the top this is the current row again.
    return *Boards().at(std::min(Index() + 1, Last()));
}

std::int64_t BillboardUpgrade::Price() {
    // The price stands in the row being bought: going from index 3 to 4 costs what row 4 says.
    return NextRow().NeedMoney;
}

Terms BillboardUpgrade::Ask() const {
    return {.isAtTop = IsAtTop(), .prices = {game::Price::Money(IsAtTop() ? 0 : Price())}};
}

std::optional<Refusal> BillboardUpgrade::Buy() const {
    return Take([] {
        GameDataMgr& data = GameDataMgr::Instance();
        // The index is raised before the save and the mission check, so both work with the new
        // level.
        data.workshopData->indexBillBoard = std::min(Index() + 1, Last());
        data.SaveWorkshopData();
        data.taskScheduleData->CheckFinish(TASK_TYPE::zhaopaishengji);
    });
}

}  // namespace game
