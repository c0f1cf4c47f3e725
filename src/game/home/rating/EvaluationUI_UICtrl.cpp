/*
 * Asks the player to rate the game and sends those who give four stars or more to the store.
 * OpenIfDue decides whether the prompt may show, OnCreate records the showing, and Close writes
 * the next time and saves. A lower rating just closes the window, so the prompt can come back at a
 * later level.
 */
#include "game/home/rating/EvaluationUI_UICtrl.h"

#include "engine/platform/Platform.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/missions/records/TaskScheduleData.h"

namespace game {

namespace {

constexpr int kTasksBeforeAsking = 10;
constexpr int kGoodRating = 4;

EvaluationData& Record() {
    return GameDataMgr::Instance().playerData->evaluationData;
}

/// Only a phone has a store to open.
void JumpMarketShop() {
    const Platform& platform = Platform::Current();
    platform.application->CallHost(
        "JumpMarketShop", {platform.settings.Text("store.app_id"), platform.settings.Text("store.package")});
}

}  // namespace

EvaluationUI_UICtrl& EvaluationUI_UICtrl::Open() {
    return UIMgr::Instance().ShowUIView<EvaluationUI_UICtrl>();
}

void EvaluationUI_UICtrl::OpenIfDue() {
    const GameDataMgr& data = GameDataMgr::Instance();
    // The task count must exceed 10, so the eleventh completed task is the first to allow it.
    // After a showing at level 7, the next levels that qualify are 12 and 17.
    if (Record().CanEvaluation() && Record().CanEvaluationInLevel(data.Level()) &&
        !GameMgr::Instance().isRacing && UIMgr::Instance().CanEvaluation() &&
        data.taskScheduleData->GetCompleteTaskCoun() > kTasksBeforeAsking) {
        Open();
    }
}

void EvaluationUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    for (int i = 0; i < kStars; ++i) {
        AddButtonListener(*View("Content/Stars").Child(i).Get<Button>(), [this, i] { OnStarClick(i); });
    }
    AddButtonListener("Content/GotoBtn", &EvaluationUI_UICtrl::OnGotoEvaluation);
    AddButtonListener("Content/LaterBtn", &EvaluationUI_UICtrl::Close);

    GameDataMgr& data = GameDataMgr::Instance();
    // Recorded and saved on opening rather than on the answer, so the same level does not prompt
    // twice even if the game is quit here.
    Record().levelInFirst = data.Level();
    ++Record().count;
    data.SavePlayerData();
}

void EvaluationUI_UICtrl::OnStarClick(int index) {
    currentStar = index + 1;
    // Tapping the third star gives a rating of 3 and lights children 0 to 2; a lower tap turns the
    // higher ones off again.
    for (int i = 0; i < kStars; ++i) View("Content/Stars").Child(i).At("on").SetActive(i <= index);
}

void EvaluationUI_UICtrl::OnGotoEvaluation() {
    if (currentStar >= kGoodRating) {
        JumpMarketShop();
        // Set before Close, whose save then stores it.
        Record().isEvaluation = true;
    }
    Close();
}

void EvaluationUI_UICtrl::Close() {
    if (IsClosing()) return;
    UICtrl::Close();
    GameDataMgr& data = GameDataMgr::Instance();
    Record().NextTime(data.playerData->gameTimeNum);
    data.SavePlayerData();
}

}  // namespace game
