#include "game/framework/scene/PlotReward.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/windows/UIMgr.h"
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

bool PlotReward::Reopen() {
    GameDataMgr& data = GameDataMgr::Instance();
    const OwedPlotReward owed = data.taskData->owedReward;
    if (!owed.IsOwed() || data.gameState != GameState::MAIN) return false;
    const TaskConfig* task = GameConfigDataBase::GetConfigData<TaskConfig>(owed.taskId);
    if (task == nullptr) return false;
    // The chat shows and books the car of the purchase, as it does straight after the check scene.
    data.usedCarBuyData = {task->CarId, BusinessBuyChatUI_UICtrl::kStoryCars, task->id};
    BusinessBuyChatUI_UICtrl& chat = UIMgr::Instance().Open<BusinessBuyChatUI_UICtrl>();
    chat.Init(task->CarId, TaskTypeEnum::MainPlot, DealState::After);
    chat.GetStar(owed.star);
    return true;
}

}  // namespace game
