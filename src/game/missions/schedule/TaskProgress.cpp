/*
 * Works out how far a task is from the current records, without changing them. The result takes
 * one of three forms: a yes or no as 0 or 1 of 1, a level measured against `Y`, or a count or
 * level measured against `X`. Task types that count reports have no state to read and come out as
 * 0 of 1.
 */
#include "game/missions/schedule/TaskProgress.h"

#include "game/data/GameDataMgr.h"
#include "game/data/save/AllRecords.h"
#include "game/data/tables/CellText.h"
#include "game/data/tables/MissionTables.h"

namespace game {

namespace {

// A task for three places therefore stays at 0 of 1 with two built, and jumps to 1 of 1 with the
// third.
TaskProgress DoneWhen(bool condition) {
    return {condition ? 1 : 0, 1};
}

/// 0 for a place that is not built, and for a tester, who has no skill level.
int WorkerSkill(const WorkshopData& workshop, SERVICE_TYPE kind, int index) {
    if (kind == SERVICE_TYPE::TEST) return 0;
    const auto worker = workshop.GetWorker(kind, index);
    // `skillIndex` counts from 0 and `Y` is compared with a level from 1, so index 0 gives 1 and
    // stays distinct from a missing worker.
    return worker ? worker->skillIndex + 1 : 0;
}

}  // namespace

TaskProgress TaskProgress::Read(const TaskScheduleConfig& row) {
    const GameDataMgr& data = GameDataMgr::Instance();
    const WorkshopData& workshop = *data.workshopData;
    const SERVICE_TYPE kind = TaskScheduleData::ServiceOf(row);
    const int x = CellText::To<int>(row.X);
    const int index = x - 1;
    // `Y` is parsed only when this is called, so rows of other types need no number there.
    const auto towardsY = [&](int current) { return TaskProgress{current, CellText::To<int>(row.Y)}; };

    using enum TASK_TYPE;
    switch (TaskScheduleData::GetTaskType(row.Type)) {
        case xinjianchejian: return DoneWhen(workshop.GetUnlockCount(kind) >= x);
        case jiesuocanting: return DoneWhen(data.canteenData->unlockIndex >= x);
        case jiesuojiayouzhan: return DoneWhen(data.gasStationData->unlockIndex >= x);
        case yuangongshengji:
        case yuangongcanting:
        case yuangongjiayouzhan: return towardsY(workshop.GetWorkerLevel(kind, index));
        case yuangongpinzhi:
        case fuwucanting:
        case fuwujiayouzhan: return towardsY(WorkerSkill(workshop, kind, index));
        case chejianjineng:
        case jinengcanting:
        case jinengjiayouzhan: return towardsY(workshop.GetSkillLevel(kind, index));
        // The index counts from 0: index 2 with `X` = 4 reads as 3 of 4.
        case zhaopaishengji: return {workshop.indexBillBoard + 1, x};
        case xinjianzhantai: return {data.carShowData->UnlockCount(), x};
        case peijiancangku: return DoneWhen(workshop.partLv > 0);
        case cangkushengji: return {workshop.partLv, x};
        case yunyingzhongxin: return DoneWhen(data.otherBuildData->operationCenterData.isUnlock);
        // The task id is passed as text, yet it must be numeric, because `x` is parsed above for
        // every type.
        case zhuxianrenwu: return DoneWhen(data.taskData->CheckTaskFinishByTaskId(row.X));
        case wanjiadengji: return DoneWhen(data.Level() >= x);
        default: return DoneWhen(false);
    }
}

}  // namespace game
