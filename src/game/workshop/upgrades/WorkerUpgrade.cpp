/*
 * Sells the next level of a worker on one of two tracks, skill or proficiency. The track decides
 * which position in the worker's record is raised, which table gives the row and which diamond
 * discount applies; the rest is common to both. Buy changes the shared record, saves it and then
 * reports the new standing.
 */
#include "game/workshop/upgrades/WorkerUpgrade.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/upgrades/UpgradeReports.h"

namespace game {

namespace {

/// The diamond upgrades of a kind. The canteen and the gas station have none.
struct KindBonuses {
    // Fractions of 1: 0.1 adds a tenth to the efficiency or takes a tenth off a price. The zeros
    // leave a kind without upgrades unchanged.
    float efficiency = 0;
    float proficiencyDiscount = 0;
    float skillDiscount = 0;
};

KindBonuses BonusesOf(SERVICE_TYPE type) {
    const BuffMgr& buffs = BuffMgr::Instance();
    switch (type) {
        case SERVICE_TYPE::REPAIR:
            return {buffs.diamondRepairEfficiency, buffs.diamondRepairWorkerLevelup,
                    buffs.diamondRepairSkill};
        case SERVICE_TYPE::PAINT:
            return {buffs.diamondPaintEfficiency, buffs.diamondPaintWorkerLevelup, buffs.diamondPaintSkill};
        case SERVICE_TYPE::PERFORMANCE:
            return {buffs.diamondPerformanceEfficiency, buffs.diamondPerformanceWorkerLevelup,
                    buffs.diamondPerformanceSkill};
        case SERVICE_TYPE::WASH:
            return {buffs.diamondWashEfficiency, buffs.diamondWashWorkerLevelup, buffs.diamondWashSkill};
        default: return {};
    }
}

}  // namespace

// A reference into the worker's record, so that Buy can raise either position with the same line.
int& WorkerUpgrade::Index() const {
    return track == WorkerTrack::Skill ? worker->skillIndex : worker->levelIndex;
}

const WorkerLevelConfigBase& WorkerUpgrade::Row() const {
    if (track == WorkerTrack::Skill) return worker->SkillRow();
    return worker->LevelRow();
}

// The skill track gives its money ratio as the table has it. For proficiency the efficiency is
// added on top: a Reducetime of 10 with 0.2 gives 12.
float WorkerUpgrade::Benefit() const {
    if (track == WorkerTrack::Skill) return worker->SkillRow().MoneyPromotionRatio;
    return worker->LevelRow().Reducetime * (1 + BonusesOf(worker->SERVICE_TYPE).efficiency);
}

bool WorkerUpgrade::IsAtTop() const {
    const GameDataMgr& data = GameDataMgr::Instance();
    // The tables are keyed from 1 and worker ids start at 0, so worker 0 has its rows under key 1.
    const int key = worker->index + 1;
    const auto rows = track == WorkerTrack::Skill ? std::ssize(data.workersSkillLevelConfigs.at(key))
                                                  : std::ssize(data.workerLevelUpConfigs.at(key));
    // Positions count from 0, so with 50 rows the top is position 49.
    return Index() >= rows - 1;
}

// The configured limit can end the track here before its rows run out. Ask goes by IsAtTop, not by
// this.
bool WorkerUpgrade::IsShownAsTop() const {
    return IsAtTop() || Index() >= GameConfig::Instance().workerLvLimit - 1;
}

BigNumber WorkerUpgrade::Price() const {
    const KindBonuses bonuses = BonusesOf(worker->SERVICE_TYPE);
    const float discount = track == WorkerTrack::Skill ? bonuses.skillDiscount : bonuses.proficiencyDiscount;
    // The table keeps the cost as text, so it is parsed into a big number and then scaled: a
    // discount of 0.2 leaves 0.8 of it.
    return GameUtils::Mult(GameUtils::StrToList(Row().NeedMoney), 1 - discount);
}

Terms WorkerUpgrade::Ask() const {
    return {.isAtTop = IsAtTop(), .prices = {game::Price::Money(Price())}};
}

std::optional<Refusal> WorkerUpgrade::Buy() const {
    return Take([this] {
        // Comes first because ReportLevel reads Row, which depends on this position; reported
        // earlier, the missions would get the old level.
        ++Index();
        GameDataMgr::Instance().SaveWorkshopData();
        ReportLevel();
        UpgradeReports::WorkerLevelBought(track);
    });
}

void WorkerUpgrade::ReportLevel() const {
    UpgradeReports::WorkerLevel(*worker, track, Row().Stage, Row().Level);
}

}  // namespace game
