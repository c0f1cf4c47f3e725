/*
 * Leads the player from a task to the place where it can be done. `OnJump` reads the row's kind
 * and `X`, then picks by task type whether to move the camera, tap a map node, do both, show a tip
 * or open a window. A place's path is built from a number that counts from 1, while the records
 * and `PanelGuide` count from 0, hence the subtractions. The answer matters to the caller:
 * `TaskRow` closes the task window only on true.
 */
#include "game/business/carshow/CarShowData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/CellText.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/ObjOnClick.h"
#include "game/framework/text/LanMgr.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/UIMgr.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/missions/wheel/LuckyTurntable_UICtrl.h"
#include "game/workshop/panels/PanelGuide.h"
#include "game/workshop/places/PlaceKind.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

// The go-to of `TaskScheduleData`, which is all that it has to do with the screen.

namespace {

constexpr Seconds kGlideTime = 0.15f;
constexpr Vec3 kBillboardView{4, 0, 1.8f};

/// Paths are below the workspace root; numbers count from 1.
std::string PlacePath(SERVICE_TYPE kind, int number) {
    // The canteen and the gas station have fixed paths here; the other kinds take folder and word
    // from `PlaceKind`. Canteen 2 is "Canteen/Canteen_2".
    if (kind == SERVICE_TYPE::Canteen) return fmt::format("Canteen/Canteen_{}", number);
    if (kind == SERVICE_TYPE::Gastation) return fmt::format("Gastations/GasStation_{}", number);
    return fmt::format("{}/{}_{}", PlaceKind::Of(kind).folder, PlaceKind::Of(kind).word, number);
}

std::string ShowSlotPath(int number) {
    // `OnJump` asks for the slot after the last open one. Once `UnlockCount()` equals `kSlots`
    // that number is one too high, and the path falls back to slot 1.
    return fmt::format("Rest/bookParent/bookCar_{}", number <= CarShowData::kSlots ? number : 1);
}

// These three answer whether the map has such a node.

bool Show(std::string_view path, Vec3 offset = Vec3(0)) {
    const Ref<Node> target = WorkSpaceMgr::Instance().GetWorkSpace(path);
    if (target)
        GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(target->Position() + offset, {}, kGlideTime);
    return static_cast<bool>(target);
}

bool Tap(std::string_view path) {
    const Ref<Node> target = WorkSpaceMgr::Instance().GetWorkSpace(path);
    if (!target) return false;
    // A node without a click handler still counts as reached; only a missing node answers false.
    if (const Ref<ObjOnClick> handler = target->Get<ObjOnClick>()) handler->OnClick();
    return true;
}

bool ShowAndTap(std::string_view path) {
    // A missing node ends this at `Show`, so nothing is tapped.
    return Show(path) && Tap(path);
}

/// Opens a bay with a finger on one of its upgrades.
bool PointAt(SERVICE_TYPE kind, int number, int upgrade) {
    // Leaving here keeps `PanelGuide` untouched when the map lacks the place. Otherwise the
    // request is set before the tap, so that it is there when the panel opens.
    if (!Show(PlacePath(kind, number))) return false;
    // An unbuilt place opens no panel, and the request would wait for the next one.
    if (GameDataMgr::Instance().workshopData->GetWorker(kind, number - 1))
        PanelGuide::Instance().workshop = upgrade;
    return Tap(PlacePath(kind, number));
}

bool PointAtTester(int number) {
    // Tester 2 of the row is index 1 here.
    PanelGuide::Instance().tester = number - 1;
    return Tap("Stop/OnClick");
}

bool Explain(std::string tip) {
    UIMgr::Instance().ShowTips(std::move(tip));
    // False keeps the task window open, since the player was not taken anywhere.
    return false;
}

}  // namespace

bool TaskScheduleData::OnJump(const std::string& id) {
    const auto* row = GameConfigDataBase::GetConfigData<TaskScheduleConfig>(id);
    if (!row) return false;
    const SERVICE_TYPE kind = ServiceOf(*row);
    const int x = CellText::To<int>(row->X);

    using enum TASK_TYPE;
    switch (GetTaskType(row->Type)) {
        case none: return false;
        case huodecheliang: return Explain(LanMgr::GetStr("通过主线任务获得新车，或商城中购买礼包获得"));
        case weituorenwu: return Explain(LanMgr::GetStr("访问汽车展厅从vip顾客获得任务"));
        case wanjiadengji: return Explain(LanMgr::GetStr("请完成其他任务"));

        case qichefuwu:
        case qicheweixiu:
        // These reports are not tied to one place, so the camera goes to the first repair bay.
        case shouqian: return Show(PlacePath(SERVICE_TYPE::REPAIR, 1));
        case xinjianchejian: return ShowAndTap(PlacePath(kind, x));
        case yuangongshengji:
            // Testers are reached through the "Stop/OnClick" node instead of a bay of their own.
            return kind == SERVICE_TYPE::TEST ? PointAtTester(x) : PointAt(kind, x, PanelGuide::kProficiency);
        case yuangongpinzhi: return PointAt(kind, x, PanelGuide::kSkill);
        // `X` names the item, not the place, so the first place is opened: `X` = 3 points at
        // upgrade 2 there.
        case chejianjineng: return PointAt(kind, 1, x - 1);

        case jiesuocanting:
        case jiesuojiayouzhan: return Show(PlacePath(kind, x));
        case yuangongcanting:
        case fuwucanting:
        case yuangongjiayouzhan:
        case fuwujiayouzhan: return ShowAndTap(PlacePath(kind, x));
        case jinengcanting:
        // `X` is an item here too, so it must not go into the path.
        case jinengjiayouzhan: return ShowAndTap(PlacePath(kind, 1));

        case shangjiacheliang: return ShowAndTap(ShowSlotPath(1));
        case xinjianzhantai:
            return ShowAndTap(ShowSlotPath(GameDataMgr::Instance().carShowData->UnlockCount() + 1));
        // The click handler sits on a child node, so tap and view use different paths. Without
        // that child the camera stays put.
        case zhaopaishengji: return Tap("Billboard/OnClick") && Show("Billboard", kBillboardView);
        case peijiancangku: return Show("Parts");
        case cangkushengji: return ShowAndTap("Parts");
        case yunyingzhongxin: return Show("OperationCenter");

        case zhuanpan: LuckyTurntable_UICtrl::Open(); return true;
        case zhuxianrenwu: HomeScreen::OnMianSlot(); return true;
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return false;
}

}  // namespace game
