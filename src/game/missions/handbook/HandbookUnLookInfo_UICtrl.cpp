/*
 * Fills a popup with one car's names, description, picture and profit rates, and plays a firework
 * over it. Both ways in end in Open, which shows the window and then hands it the car through
 * Init; GrantCar first adds the car to the player's prizes. Init starts the timed firework.
 */
#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/windows/Window.h"
#include "game/usedcar/story/TaskData.h"

namespace game {

namespace {

constexpr Seconds kFireworkTime = 2;

}  // namespace

HandbookUnLookInfo_UICtrl& HandbookUnLookInfo_UICtrl::Open(int carId) {
    auto& popup = UIMgr::Instance().ShowUIViewNew<HandbookUnLookInfo_UICtrl>("HandbookUnLookInfoUI");
    popup.Init(carId);
    return popup;
}

void HandbookUnLookInfo_UICtrl::GrantCar(int carId) {
    GameDataMgr& data = GameDataMgr::Instance();
    // The prize is added and saved before the popup appears, so keeping the car does not depend on
    // how the popup ends.
    data.taskData->AddPrize(carId);
    data.SaveTaskData();
    Open(carId);
}

void HandbookUnLookInfo_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/OkButton", &HandbookUnLookInfo_UICtrl::Close);
}

void HandbookUnLookInfo_UICtrl::Init(int carId) {
    const auto& config = GameConfigDataBase::Require<CarHandbookConfig>(carId);
    SetText("Content/NameText", LanMgr::GetStr(config.CarName));
    SetText("Content/CarNameText", LanMgr::GetStr(config.CarName));
    SetText("Content/DescText", LanMgr::GetStr(config.Dec));
    View<Image>("Content/Icon/CarIcon").sprite = GamePool::GetSprite(config.Picture());
    SetText("Content/RestProfitText", fmt::format("{} {}%", LanMgr::GetStr("展厅收益:"), config.ShowRate));
    SetText("Content/UsedcarProfitText",
            fmt::format("{}: {}%", LanMgr::GetStr("二手车收益"), config.FixRate));
    StartTask(CloseEffect());
}

Task HandbookUnLookInfo_UICtrl::CloseEffect() {
    const Ref<Node> winEffect = PlayEffect("UnlockFirework");
    co_await Wait(kFireworkTime);
    RemoveEffect(winEffect);
}

void HandbookUnLookInfo_UICtrl::Close() {
    if (IsClosing()) return;
    // A close within the two seconds ends CloseEffect while it waits, so it does not resume on a
    // closing window.
    StopAllTasks();
    UICtrl::Close();
}

}  // namespace game
