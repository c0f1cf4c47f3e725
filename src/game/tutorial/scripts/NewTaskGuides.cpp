/*
 * Guides the player through the schedule book and the main plot's chat. The first two tutorials
 * share OpenTheBook, and the step after it looks the book up again, so that window has to be open
 * by then. Rows, buttons and windows that may vanish during a wait are held as Refs and checked
 * again after it.
 */
#include "game/tutorial/scripts/NewTaskGuides.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/home/screen/HomeButtons.h"
#include "game/missions/schedule/TaskScheduleUIItem.h"
#include "game/missions/schedule/TaskScheduleUI_UICtrl.h"
#include "game/workshop/places/CarRepairCtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

constexpr Seconds kGlide = 0.15f;
constexpr Seconds kLookAgain = 0.5f;
constexpr Seconds kLongestChat = 30;

}  // namespace

Task ScheduleBookGuide::OpenTheBook() {
    co_await Show(Home().missionBtn->GetNode(), Finger::Above);
    Hide();
    HomeButtons::OnMission();
    co_await Pause();
}

void NewTaskGuide1::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_TASK_GUIDE1, .guideId = 200, .reportId = 2}, OpenTheBook(), GoToTheTask());
}

void NewTaskGuide1::Done() {
    GameDataMgr::Instance().playerData->guideData.isNewTask1 = true;
}

Task NewTaskGuide1::GoToTheTask() {
    TaskScheduleUI_UICtrl& book = Need(FindWindow<TaskScheduleUI_UICtrl>());
    co_await Show(book.taskList.at(0)->onJump->GetNode(), Finger::Below);
    // The button's own jump is not called: the step closes the book and moves the camera to the
    // first repair bay itself.
    co_await Dismiss(book);

    const Node& bay = Need(WorkSpaceMgr::Instance().repairCtrl->GetSpaceGo(0));
    // The empty action means that nothing waits for the arrival; the Pause below gives the glide
    // its time.
    GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(bay.Position(), {}, kGlide);
    co_await Pause();
}

void NewTaskGuide2::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_TASK_GUIDE2, .guideId = 400, .reportId = 4}, OpenTheBook(), Claim());
}

Task NewTaskGuide2::Claim() {
    const Ref<TaskScheduleUI_UICtrl> book = Need(FindWindow<TaskScheduleUI_UICtrl>());
    // The player may have claimed it on the home screen while this tutorial was waiting.
    const Ref<TaskScheduleUIItem> row = book->FirstClaimableRow();
    // With nothing to claim the book is closed first, because the Need on the empty row below
    // stops the step before it reaches Dismiss.
    if (!row) book->Close();

    co_await Show(Need(row).rewardButton->GetNode(), Finger::Below);
    Need(row).GetMoney();
    co_await Pause();
    co_await Dismiss(book);
}

void NewTaskGuide3::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_TASK_GUIDE3}, OpenTheChat(), Collect());
}

Task NewTaskGuide3::OpenTheChat() {
    co_await Wait(kFadeTime);
    co_await Show(Home().mainPoltBtn->GetNode(), Finger::Above);
    Hide();
    HomeButtons::OnMianSlot();
    co_await Pause();
}

Task NewTaskGuide3::Collect() {
    // Found by its node's name, so unlike FindWindow this does not leave out a window that is
    // closing.
    const Ref<UICtrl> chat = Need(UIMgr::Instance().UIContent->Find("BusinessBuyChatUI")).Get<UICtrl>();
    const Ref<Node> collectBtn = Need(chat).View("Content/Phone/Buttons/CollectBtn");
    // A chat that waits for an answer never shows the button, and the overlay lets none be given.
    for (Seconds waited = 0; !Need(collectBtn).IsActiveSelf() && waited < kLongestChat;
         waited += kLookAgain) {
        // Steps of 0.5 s up to 30 s allow 60 waits at most. The button is checked before each one,
        // as the chat may go in the meantime.
        co_await Wait(kLookAgain);
    }

    co_await Show(collectBtn, Finger::Below);
    Need(collectBtn).At<Button>(".").OnClick();
    co_await Pause();
    co_await Dismiss(chat);
}

}  // namespace game
