/*
 * Sells the next level of a tester, whose position in the level table is kept in the saved
 * workshop data. The object stores just the tester's number, so Row, the price and the test time
 * follow that saved position at each call.
 */
#include "game/workshop/upgrades/TesterUpgrade.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/records/WorkshopData.h"
#include "game/workshop/upgrades/UpgradeReports.h"

namespace game {

// Returns a reference into the saved data, so the increment in Buy changes the record itself.
int& TesterUpgrade::Index() const {
    return GameDataMgr::Instance().workshopData->testingWorkLv.at(tester);
}

const TestWorkLevelUpConfige& TesterUpgrade::Row() const {
    return *GameDataMgr::Instance().testWorkLevelUpConfiges.at(Index());
}

Seconds TesterUpgrade::TestTime() const {
    return Row().WaitTime * (1 - BuffMgr::Instance().diamondTestworkEfficiency);
}

bool TesterUpgrade::IsAtTop() const {
    // The limit counts levels and the position starts at 0: with a limit of 30, position 29 is the
    // top.
    return Index() >= GameConfig::Instance().testShopLvLimit - 1;
}

Seconds TesterUpgrade::TimeChange() const {
    return GameDataMgr::Instance().testWorkLevelUpConfiges.at(Index() + 1)->WaitTime - Row().WaitTime;
}

BigNumber TesterUpgrade::Price() const {
    // The discount is a fraction of 1: a cost of 1000 with a discount of 0.2 and a stage factor of
    // 1.5 comes to 1200.
    const float price = (1 - BuffMgr::Instance().diamondTestWorkerLevelup) *
                        static_cast<float>(Row().NeedMoney) * GameDataMgr::TestingWorkerConsume(Row().Stage);
    return GameDataMgr::Instance().playerData->IsPlatinum(GameUtils::NumToList(Saturate(price)));
}

Terms TesterUpgrade::Ask() const {
    return {.isAtTop = IsAtTop(), .prices = {game::Price::Money(Price())}};
}

std::optional<Refusal> TesterUpgrade::Buy() const {
    return Take([this] {
        // The position moves first, since ReportLevel reads the row that it points to and must
        // report the new level.
        ++Index();
        GameDataMgr::Instance().SaveWorkshopData();
        ReportLevel();
        UpgradeReports::TesterLevelBought();
    });
}

void TesterUpgrade::ReportLevel() const {
    UpgradeReports::TesterLevel(tester, Row().Stage, Row().Level);
}

}  // namespace game
