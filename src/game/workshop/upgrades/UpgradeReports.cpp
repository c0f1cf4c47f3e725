/*
 * Turns workshop purchases into mission progress and checks of the schedule tasks. Fixed tables
 * link kinds, places and tracks to assistant mission ids, and the public functions look up the ids
 * and pass them to MissionReports. Some reports set a mission to a present standing, others add
 * one step to it; the steps must be sent once for each purchase. The schedule tasks get no number,
 * just a request to check whether they are finished.
 */
#include "game/workshop/upgrades/UpgradeReports.h"

#include <algorithm>

#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/places/PlaceKind.h"
#include "game/workshop/records/WorkshopData.h"

namespace game::UpgradeReports {

namespace {

using enum SERVICE_TYPE;

/// Rows of `TaskAssistantConfig`.
using Ids = std::vector<int>;

// The missions that follow one track of a worker or tester. Ids in stage receive the stage number
// and those in level the level number.
struct LevelMissions {
    Ids stage;
    Ids level = {};
    Ids firstStageLevel = {};  ///< These follow the level only while the stage is 1.
};

// The missions of one bay, found by kind and place index. In the table rows the first group of ids
// is for proficiency and the second for skill. A bay with no itemLevels reports nothing there when
// an item is levelled.
struct PlaceMissions {
    SERVICE_TYPE type;
    int place;
    LevelMissions proficiency;
    LevelMissions skill;
    Ids itemLevels = {};  ///< These count each level of any item.
};

// clang-format off
const PlaceMissions kPlaceMissions[] = {
    {REPAIR, 0, {{8, 28, 95, 220}, {}, {3, 178}}, {{11, 96, 221}, {}, {4}}, {164, 165, 260, 261, 262, 263, 264}},
    {REPAIR, 1, {{155, 72, 97, 197, 199, 222}, {153}}, {{20, 73, 98, 156, 198, 223}, {154}},
                {166, 251, 255, 256, 257, 258, 259}},
    {REPAIR, 2, {{43, 74, 99, 173, 224}}, {{44, 75, 100, 174, 200, 225}}, {252, 265, 266, 267, 268, 269}},
    {REPAIR, 3, {{54, 76, 101, 183, 201, 226}}, {{55, 77, 102, 184, 202, 227}}, {253, 270, 271, 272, 273, 274}},
    {REPAIR, 4, {{67, 78, 103, 192, 203, 228}}, {{68, 79, 104, 193, 204, 229}}},
    {REPAIR, 5, {{125, 249}}, {{126, 250}}},
    {PAINT, 0, {{38, 80, 105, 170, 205, 230}}, {{39, 81, 106, 171, 206, 231}}, {281, 282, 283}},
    {PAINT, 1, {{63, 82, 107, 189, 207, 232}}, {{64, 83, 108, 190, 208, 233}}},
    {PAINT, 2, {{93, 109, 218, 234}}, {{94, 110, 219, 235}}},
    {PERFORMANCE, 0, {{51, 84, 209, 236}, {3, 180}}, {{52, 85, 112, 181, 210, 237}}},
    {PERFORMANCE, 1, {{89, 113, 214, 238}}, {{90, 114, 215, 239}}},
    {WASH, 0, {{14, 58, 115, 185, 195, 240}, {}, {6}}, {{15, 116, 241}, {}, {7}}, {275, 276, 277}},
    {WASH, 1, {{47, 70, 117, 177, 242}}, {{46, 71, 118, 176, 196, 243}}, {278, 279, 280}},
    {WASH, 2, {{86, 119, 211, 244}}, {{87, 120, 212, 245}}},
};
// clang-format on

const LevelMissions kTesterMissions[] = {{{246, 16, 34, 121}, {2, 163, 167}}, {{56, 122, 247}}};

/// These follow the levels of the first items in the first repair bay.
constexpr int kFirstItemMissions[] = {160, 161};
// Follows how many items the first repair bay has learned, whatever their levels.
constexpr int kItemsLearnedMission = 162;
/// These count the places opened of their bay kinds.
constexpr int kPaintPlaceMission = 37;
constexpr int kPerformancePlaceMission = 50;

// Links an order to a mission by the number of places of that kind already built. The order of
// rows matters: a kAnyOther row matches any count, so it has to stand after the exact rows of its
// kind.
struct OrderMission {
    static constexpr int kAnyOther = -1;

    SERVICE_TYPE type;
    int built;
    int id;
};

/// The first match counts.
constexpr OrderMission kOrderMissions[] = {
    {TEST, 3, 284},
    {TEST, 4, 187},
    {TEST, 5, 216},
    {TEST, OrderMission::kAnyOther, 151},
    {REPAIR, 3, 168},
    {REPAIR, 4, 182},
    {REPAIR, 5, 191},
    {REPAIR, 6, 248},
    {REPAIR, OrderMission::kAnyOther, 152},
    {WASH, 2, 175},
    {WASH, 3, 194},
    {PAINT, 2, 188},
    {PAINT, 3, 217},
    {PAINT, OrderMission::kAnyOther, 169},
    {PERFORMANCE, 2, 213},
    {PERFORMANCE, OrderMission::kAnyOther, 179},
};

// Sends the standing itself, so repeating a call with the same number does no harm.
// AdvanceAssistants below passes true instead and adds 1 each time.
void SetAssistant(int id, std::int64_t progress) {
    MissionReports::Instance().AddAssistant(std::to_string(id), progress, false);
}

void AdvanceAssistants(const Ids& ids) {
    for (const int id : ids) MissionReports::Instance().AddAssistant(std::to_string(id), 1, true);
}

void CheckSchedule(std::initializer_list<TASK_TYPE> kinds) {
    for (const TASK_TYPE kind : kinds) GameDataMgr::Instance().taskScheduleData->CheckFinish(kind);
}

// For the proficiency of the first repair bay at stage 1, level 4, missions 8, 28, 95 and 220 get
// 1, while 3 and 178 get 4. From stage 2 on, 3 and 178 are no longer reported.
void SetLevels(const LevelMissions& missions, int stage, int level) {
    for (const int id : missions.stage) SetAssistant(id, stage);
    for (const int id : missions.level) SetAssistant(id, level);
    if (stage != 1) return;
    for (const int id : missions.firstStageLevel) SetAssistant(id, level);
}

// Null for the canteen, the gas station and any bay without a row; the callers then skip these
// missions.
const PlaceMissions* MissionsOf(const WorkerData& worker) {
    for (const PlaceMissions& missions : kPlaceMissions) {
        if (missions.type == worker.SERVICE_TYPE && missions.place == worker.ParkingIndex()) return &missions;
    }
    return nullptr;
}

bool IsFirstRepairBay(const WorkerData& worker) {
    return worker.SERVICE_TYPE == REPAIR && worker.ParkingIndex() == 0;
}

// Checks the tasks of all three groups whatever the worker's kind, so the callers need not tell
// them apart.
void CheckItemTasks() {
    CheckSchedule({TASK_TYPE::chejianjineng, TASK_TYPE::jinengcanting, TASK_TYPE::jinengjiayouzhan});
}

}  // namespace

// Reports where the worker stands now, so it must be called after the level has changed.
void WorkerLevel(const WorkerData& worker, WorkerTrack track, int stage, int level) {
    if (const PlaceMissions* missions = MissionsOf(worker)) {
        SetLevels(track == WorkerTrack::Skill ? missions->skill : missions->proficiency, stage, level);
    }
}

void TesterLevel(int tester, int stage, int level) {
    // The tester's number indexes the table directly and must be 0 or 1.
    SetLevels(kTesterMissions[tester], stage, level);
}

void WorkerLevelBought(WorkerTrack track) {
    if (track == WorkerTrack::Skill) {
        CheckSchedule({TASK_TYPE::yuangongpinzhi, TASK_TYPE::fuwucanting, TASK_TYPE::fuwujiayouzhan});
    } else {
        CheckSchedule(
            {TASK_TYPE::yuangongshengji, TASK_TYPE::yuangongcanting, TASK_TYPE::yuangongjiayouzhan});
    }
}

void TesterLevelBought() {
    // The same task as for a proficiency level of a worker in WorkerLevelBought.
    CheckSchedule({TASK_TYPE::yuangongshengji});
}

// ItemUpgrade::OnUnlock calls this for each level that it sells, so the steps here also count
// later levels of a known item.
void ItemLearned(const WorkerData& worker) {
    CheckItemTasks();
    MissionReports::Instance().AddMission("1", 1, true);
    if (worker.SERVICE_TYPE == REPAIR) AdvanceAssistants({1, 9});
    if (IsFirstRepairBay(worker)) {
        // Counts the items above level 0: levels 2, 0 and 1 give 2. Being a total, it stays the
        // same when a known item rises.
        SetAssistant(kItemsLearnedMission,
                     std::ranges::count_if(worker.skillItemLv, [](int lv) { return lv > 0; }));
    }
}

void ItemLevelled(const WorkerData& worker, int itemIndex) {
    CheckItemTasks();
    // The first two items have a mission each, 160 for item 0 and 161 for item 1, which is set to
    // the item's new level. Later items have none and must not index the array.
    if (IsFirstRepairBay(worker) && itemIndex < std::ssize(kFirstItemMissions)) {
        SetAssistant(kFirstItemMissions[itemIndex], worker.skillItemLv.at(itemIndex));
    }
    if (const PlaceMissions* missions = MissionsOf(worker)) AdvanceAssistants(missions->itemLevels);
}

void PlaceOrdered(WORK_SPACE space) {
    const SERVICE_TYPE type = PlaceKind::OfSpace(space).type;
    // The place being ordered is not in this count, so ordering the fourth repair bay finds 3 and
    // picks mission 168.
    const int built = GameDataMgr::Instance().workshopData->GetUnlockCount(type);
    const auto mission = std::ranges::find_if(kOrderMissions, [&](const OrderMission& row) {
        return row.type == type && (row.built == built || row.built == OrderMission::kAnyOther);
    });
    // A kind may have no matching row: WASH has no kAnyOther, so an order with 1 built sets no
    // mission.
    if (mission != std::end(kOrderMissions)) SetAssistant(mission->id, 1);
    CheckSchedule({space == WORK_SPACE::CARSHOW ? TASK_TYPE::xinjianzhantai : TASK_TYPE::xinjianchejian});
}

void PlaceOpened(WORK_SPACE space) {
    // These two missions gain a step when the place opens, while the missions in kOrderMissions
    // are set at the order.
    if (space == WORK_SPACE::PAINT) AdvanceAssistants({kPaintPlaceMission});
    if (space == WORK_SPACE::PERFORMANCE) AdvanceAssistants({kPerformancePlaceMission});
    switch (space) {
        case WORK_SPACE::STOP:
        case WORK_SPACE::REPAIR:
        case WORK_SPACE::WASH:
        case WORK_SPACE::PAINT:
        case WORK_SPACE::PERFORMANCE: return CheckSchedule({TASK_TYPE::xinjianchejian});
        case WORK_SPACE::CARSHOW: return CheckSchedule({TASK_TYPE::xinjianzhantai});
        case WORK_SPACE::OPERATIONCENTER: return CheckSchedule({TASK_TYPE::yunyingzhongxin});
        case WORK_SPACE::PARTHOUSE: return CheckSchedule({TASK_TYPE::peijiancangku});
        default: return;
    }
}

}  // namespace game::UpgradeReports
