/*
 * Answers the questions behind the home screen's locks and dots from the player's data and the
 * config tables. The answers are worked out at each call, except for the hunt's unlock, which is
 * saved.
 */
#include "game/home/screen/HomeRules.h"

#include <fmt/format.h>

#include "game/business/operations/OperationStaff.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/usedcar/story/TaskData.h"

namespace game::HomeRules {

bool IsSignInOpen() {
    return GameDataMgr::Instance().Level() >= kSignInLevel;
}

bool IsRacingOpen() {
    // Compares by value even if the two sides differ in signedness. Nothing is saved, so racing
    // closes again if popularity falls below the gate.
    return std::cmp_greater_equal(GameDataMgr::Instance().Popularity(),
                                  GameConfig::Instance().unlockRacingNeedPopularty);
}

bool UnlockHuntAtPopularity() {
    GameDataMgr& data = GameDataMgr::Instance();
    // A reference into the player's record, so the assignment below changes the data that is then
    // saved. The early return avoids another save at later calls.
    bool& unlocked = data.playerData->guideData.isUnlockDiamond;
    if (unlocked) return true;
    if (std::cmp_less(data.Popularity(), GameConfig::Instance().unlockDiamondNeedPopularty)) return false;
    unlocked = true;
    data.SavePlayerData();
    return true;
}

bool HasCarOnOffer(const TaskConfig& task) {
    // A card belongs to the task when its TaskId, held as text, equals the task's CarId.
    return std::ranges::any_of(GameConfigDataBase::GetConfigDatas<TaskCardInfoConfig>(),
                               [&](const auto& card) { return std::stoi(card->TaskId) == task.CarId; });
}

bool IsStoryTaskReady() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const auto* task = GameConfigDataBase::GetConfigData<TaskConfig>(data.taskData->taskId);
    return task != nullptr && data.Level() >= std::stoi(task->NeedLevel) && HasCarOnOffer(*task);
}

bool HasUnseenCar() {
    return std::ranges::any_of(GameDataMgr::Instance().taskData->tasks,
                               [](const auto& car) { return !car->bookListItemState; });
}

std::string BadgeText(const OperationCenterConfig& member) {
    return "+" + OperationStaff::ValueText(member);
}

}  // namespace game::HomeRules
