/*
 * Runs the billboard lesson as a list of steps given to Play: talk, point at the board, open its
 * panel, buy a level and talk again. The steps share no fields, so LevelItUp has to find the
 * window that OpenThePanel left open, and their order matters.
 */
#include "game/tutorial/scripts/NewBillBoardGuide.h"

#include "game/business/billboard/BillBoardCtrl.h"
#include "game/business/billboard/BillBorad_UICtrl.h"
#include "game/tutorial/scripts/GuideCamera.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

/// From the billboard's node: where the camera looks, and where the board itself stands.
constexpr Vec3 kSight{4, 0, 1.8f};
constexpr std::string_view kBoard = "Billboard/BillBoard_Add_Build";

}  // namespace

void NewBillBoardGuide::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_BILLBOARD_GUIDE, .guideId = 500, .reportId = 5},
         WomanSay("现在逐渐的步入正轨了，该考虑提升我们的人气了。"), ManSay("那要怎么做呢？"),
         WomanSay("充实你的门面，给招牌做点什么。"), PointAtTheBoard(), OpenThePanel(), LevelItUp(),
         WomanSay("招牌可以帮助你吸引更多的车流。"), ManSay("你在经营方面这么有才华，只甘愿做秘书？"),
         WomanSay("我想你可能有什么误会，我们之间没有级别差异，我们是合作关系。"), ManSay("哦，抱歉。"),
         WomanSay("不要介意，能够和你合作，我从心底里感到高兴。而且，你也很棒，或许你比你认为的更棒。"));
}

Task NewBillBoardGuide::PointAtTheBoard() {
    HideNPC();
    co_await Wait(kFadeTime);
    const Ref<Node> billboard = WorkSpaceMgr::Instance().GetWorkSpace("Billboard");
    // The camera aims 4 along x and 1.8 along z from the billboard's node, while the pointer goes
    // to the board below that node.
    co_await GuideCamera::MoveTo(Need(billboard).Position() + kSight);
    co_await ShowScenePointer(WorkSpaceMgr::Instance().GetWorkSpace(kBoard));
}

Task NewBillBoardGuide::OpenThePanel() {
    Hide();
    co_await Pause();
    BillBoard_OnClick::Open();
    co_await Pause();
}

Task NewBillBoardGuide::LevelItUp() {
    // Kept as a Ref because the window may go while Show waits for the tap, which is why it is
    // tested again before the purchase.
    const Ref<BillBorad_UICtrl> window = FindWindow<BillBorad_UICtrl>();
    co_await Show(Need(window).levelUpBtn1, Finger::Below);
    Hide();
    // With too little money this offers money instead, and the lesson goes on.
    if (window) window->OnLevelUp1();
    co_await Pause();
    co_await Dismiss(window);
}

}  // namespace game
