/*
 * Holds the four tutorials that build the warehouse and the operation centre and then introduce
 * them. BuildingGuide supplies their common steps: point at a building, tap it through its own
 * click handler, and press the build button of the dialog that follows. No window is kept in a
 * field: a step looks up what the step before it opened, so the steps depend on their order and on
 * the pauses between them.
 */
#include "game/tutorial/scripts/NewPartsGuides.h"

#include "game/business/operations/OperationStatusUI_UICtrl.h"
#include "game/business/operations/Parts_UICtrl.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/tutorial/scripts/GuideCamera.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {

namespace {

constexpr std::string_view kWarehouse = "Parts";
constexpr std::string_view kCentre = "OperationCenter";

}  // namespace

// Shared steps

Task BuildingGuide::PointAtBuilding(std::string path, bool afterSpeech) {
    // A tutorial that begins with this step has no speaker to fade out, so it goes straight to the
    // camera.
    if (afterSpeech) {
        HideNPC();
        co_await Wait(kFadeTime);
    }
    const Ref<Node> building = Need(WorkSpaceMgr::Instance().GetWorkSpace(path));
    co_await GuideCamera::MoveTo(building->Position());
    co_await ShowScenePointer(building);
}

void BuildingGuide::TapBuilding(const std::string& path) {
    const Ref<Node> building = WorkSpaceMgr::Instance().GetWorkSpace(path);
    // The outer Need covers a building without a click handler, the inner one a path that leads to
    // no building.
    Need(Need(building).Get<ObjOnClick>()).OnClick();
}

Task BuildingGuide::PressBuild(std::string path, int reportId) {
    Hide();
    // The overlay gets its fade time to clear before the building's dialog comes up.
    co_await Wait(kFadeTime);
    TapBuilding(path);
    co_await Pause();

    UnlockSpace_UICtrl& dialog = Need(FindWindow<UnlockSpace_UICtrl>());
    // Zero means no report here. The warehouse passes 6 because its Play call has no reportId; the
    // centre leaves the default because its Play call already carries 8.
    if (reportId != 0) AnalyticsEvent::Track("guide", {{"guide_id", reportId}});
    co_await Show(dialog.btnUnlock, Finger::Below);
    Hide();
    // Too little money opens the shop's offer instead, and the tutorial ends all the same.
    dialog.OnUnlockBtn();
    co_await Pause();
}

// The warehouse

void NewPartsGuide1::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_PARTS_GUIDE1, .guideId = 600},
         WomanSay("耗材快不够用了，耗材不够就无法让我们提供更多的服务，以及提升我们的技能；"),
         ManSay("那我们该怎么保证耗材库存呢？"), WomanSay("那我们首先需要一间耗材仓库。"),
         PointAtBuilding(std::string(kWarehouse), true), PressBuild(std::string(kWarehouse), 6));
}

void NewPartsGuide2::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_PARTS_GUIDE2, .guideId = 700, .reportId = 7},
         PointAtBuilding(std::string(kWarehouse), false), LevelUp(),
         WomanSay("升级仓库可以帮助我们获得更多的耗材。"), ManSay("太棒了，这样就可以解决了耗材的问题。"));
}

Task NewPartsGuide2::LevelUp() {
    Hide();
    co_await Wait(kFadeTime);
    TapBuilding(std::string(kWarehouse));
    co_await Pause();

    // Looked up after the pause, since the tap on the building has to open the panel first.
    Parts_UICtrl& panel = Need(FindWindow<Parts_UICtrl>());
    co_await Show(panel.levelUpBtn->GetNode(), Finger::Below);
    Hide();
    panel.OnLevelUp();
    co_await Pause();
    co_await Dismiss(panel);
}

// The operation centre

void NewOperateGuide1::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_OPERATE_GUIDE1, .guideId = 800, .reportId = 8},
         ManSay("总感觉现在汽修厂的发展还是太慢了。好想加快发展进度。"),
         WomanSay("很显然，你需要更多伙伴的帮助。"), PointAtBuilding(std::string(kCentre), true),
         PressBuild(std::string(kCentre)));
}

void NewOperateGuide2::OnCreate() {
    GuideCtrl::OnCreate();
    Play({.type = GUIDE_TYPE::NEW_OPERATE_GUIDE2, .guideId = 900, .reportId = 9},
         PointAtBuilding(std::string(kCentre), false), OpenThePost(), HireTheFirst(), PutOnDuty(),
         WomanSay("招募合适的伙伴，可以帮助汽修厂提升对应的属性。"), CloseTheStaff(),
         WomanSay("赋予你这一切的人是汽修厂的创始人，同样的我也是得到惊喜的人。"),
         ManSay("你这么一说，又给你自己蒙上了一层神秘的面纱。"));
}

Task NewOperateGuide2::OpenThePost() {
    Hide();
    co_await Wait(kFadeTime);
    TapBuilding(std::string(kCentre));
    co_await Pause();

    OperationStatusUI_UICtrl& staff = Need(FindWindow<OperationStatusUI_UICtrl>());
    co_await Show(Need(staff.contentTf).Child(0), Finger::Below);
    Hide();
    staff.ClickOnLineBtn();
    co_await Pause();
}

Task NewOperateGuide2::HireTheFirst() {
    OperationStatusUI_UICtrl& staff = Need(FindWindow<OperationStatusUI_UICtrl>());
    // Calling front() on an empty list is undefined, so an empty list is sent through Need with an
    // empty Ref and fails in the same way as a missing window.
    if (staff.dataTotalList.empty()) Need(Ref<Node>());
    OperationItem& card = Need(staff.dataTotalList.front());
    co_await Show(card.GetNode(), Finger::Below);
    Hide();
    // A partner owned already goes on duty at once, and no popup follows: the tutorial ends there.
    card.BtnClick(true);
    co_await Pause();
}

Task NewOperateGuide2::PutOnDuty() {
    RoleUnLockInfoUI_UICtrl& popup = Need(FindWindow<RoleUnLockInfoUI_UICtrl>());
    co_await Show(popup.selecBtn->GetNode(), Finger::Below);
    Hide();
    popup.SelectRole();
    co_await Pause();
}

Task NewOperateGuide2::CloseTheStaff() {
    // No Need here: the remaining steps are talk, so a list that has already closed is no reason
    // to stop.
    if (const Ref<OperationStatusUI_UICtrl> staff = FindWindow<OperationStatusUI_UICtrl>()) staff->Close();
    co_await ManSay("你总是能给我带来惊喜。");
}

}  // namespace game
