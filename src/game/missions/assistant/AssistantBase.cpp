/*
 * Serves the current assistant step: what it pays, and where its go-to button leads. `Init` keeps
 * the row for display and for `OnJump`, while `GetReward` asks for the current row again. `OnJump`
 * first looks for the kind in `kBayJumps`, whose entries share the rules of `JumpInBay`, and then
 * tries the remaining kinds one by one. A go-to ends in a window or a camera glide.
 */
#include "game/missions/assistant/AssistantBase.h"

#include <algorithm>
#include <span>

#include "game/business/operations/OperationStatusUI_UICtrl.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/rewards/PayAward.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LangugeCHNConfig.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/handbook/Handbook_UICtrl.h"
#include "game/missions/records/AssistantData.h"
#include "game/workshop/construction/UnlockSpace_UICtrl.h"
#include "game/workshop/panels/Testingwork_UICtrl.h"
#include "game/workshop/panels/WorkShop_UICtrl.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

constexpr std::string_view kMoneyIcon = "Sprite/New/Icon/GoldSmall_1.png";
constexpr std::string_view kDiamondIcon = "Sprite/New/Icon/Diamond.png";
constexpr Seconds kGlideTime = 0.15f;
// A fixed point in the scene, as this go-to looks up no scene object.
constexpr Vec3 kPartsCornerView{31, 0, -13};

/// The go-to kinds of `TaskAssistantConfig::JumpType`.
enum JumpType {
    kRepair = 1,
    kStop = 2,
    kWash = 4,
    kShowHall = 5,
    kMarket = 7,
    kTreasureHunt = 8,
    kUsedCars = 9,
    kPaint = 10,
    kPartsCorner = 11,
    kPerformance = 12,
    kCarBook = 13,
    kFirstRepairPlace = 14,
};

using Ids = std::span<const std::string_view>;

// The steps of a kind that lead to the build dialog rather than to a built place.
constexpr std::string_view kBuildRepair[] = {"19",  "36",  "53",  "66",  "124",
                                             "152", "168", "182", "191", "248"};
// The order within these lists is free, as `IsOneOf` searches from the start.
constexpr std::string_view kBuildStop[] = {"23", "48", "49", "61", "91", "151", "284", "187", "216"};
constexpr std::string_view kBuildWash[] = {"45", "69", "175", "194"};
constexpr std::string_view kBuildPaint[] = {"62", "92", "188", "217"};
constexpr std::string_view kBuildPerformance[] = {"88", "213"};
bool IsOneOf(std::string_view id, Ids ids) {
    return std::ranges::find(ids, id) != ids.end();
}

AssistantData& Steps() {
    return *GameDataMgr::Instance().assistantData;
}

bool IsAfterOpening() {
    // The go-tos that ask this leave the camera alone until the flag is set.
    return GameDataMgr::Instance().playerData->guideData.isStart;
}

void Glide(const Ref<Node>& target) {
    // An empty target leaves the camera where it is, so callers can pass on a lookup that found
    // nothing.
    if (target) GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(target->Position(), {}, kGlideTime);
}

void GlideToSceneObject(std::string_view name) {
    if (IsAfterOpening()) Glide(WorkSpaceMgr::Instance().GetWorkSpace(name));
}

Ref<WorkSpaceBase> Bay(SERVICE_TYPE kind) {
    return WorkSpaceMgr::Instance().GetCtrl(kind);
}

/// The `index`th of a list of places, or nothing past its end.
Ref<Node> PlaceAt(const std::vector<Ref<Node>>& places, int index) {
    return index >= 0 && index < std::ssize(places) ? places[index] : nullptr;
}

void OpenBuild(WORK_SPACE space) {
    UIMgr::Instance().Open<UnlockSpace_UICtrl>("UnlockSpaceUI").Init(space);
}

void OpenWorkshop(SERVICE_TYPE kind, int worker) {
    UIMgr::Instance().Open<WorkShop_UICtrl>("WorkshopUI").Init(kind, worker);
}

void OpenTesters(int place) {
    UIMgr::Instance().Open<Testingwork_UICtrl>("TestingworkUI");
    // The window is open by now, so without the bay only the glide is left out.
    const Ref<WorkSpaceBase> stop = Bay(SERVICE_TYPE::TEST);
    if (!stop) return;
    const bool isListed = place >= 0 && place < std::ssize(stop->spaceAddGo);
    const int built = GameDataMgr::Instance().workshopData->GetUnlockCount(SERVICE_TYPE::TEST);
    // A place within the list is shown as asked. With 5 places, 3 built and a `place` of 9, the
    // view goes to index 3, the next after the built ones. With all 5 built, index 5 is past the
    // end and the camera stays.
    Glide(PlaceAt(stop->spaceAddGo, isListed ? place : built));
}

void OpenOperationStatus() {
    OperationStatusUI_UICtrl::Open();
}

/// Where the steps of a bay kind lead: most to the bay's panel at their worker, some to its build dialog,
/// one to its first place and one to the operation status.
struct BayJump {
    int type;
    // The bay is named twice: workers and places are looked up by service, while the build dialog
    // opens by space.
    SERVICE_TYPE kind;
    WORK_SPACE space;
    // Only a view: the list it points to must outlive the table, as the constants above do.
    Ids build;
    std::string_view showFirstPlace = {};
    std::string_view operationStatus = {};
};

// One entry to a type, as the search in `OnJump` stops at the first match.
const BayJump kBayJumps[] = {
    {kRepair, SERVICE_TYPE::REPAIR, WORK_SPACE::REPAIR, kBuildRepair},
    {kWash, SERVICE_TYPE::WASH, WORK_SPACE::WASH, kBuildWash},
    {kPaint, SERVICE_TYPE::PAINT, WORK_SPACE::PAINT, kBuildPaint, "169", "37"},
    {kPerformance, SERVICE_TYPE::PERFORMANCE, WORK_SPACE::PERFORMANCE, kBuildPerformance, "179", "50"},
};

void JumpInBay(const BayJump& bay, std::string_view id, int worker) {
    // The single steps are tested before the build list and the worker, so their ids win whatever
    // has been built.
    if (id == bay.showFirstPlace) {
        if (const Ref<WorkSpaceBase> built = Bay(bay.kind)) Glide(PlaceAt(built->parkingGo, 0));
    } else if (id == bay.operationStatus) {
        OpenOperationStatus();
    } else if (IsOneOf(id, bay.build) || !GameDataMgr::Instance().workshopData->GetWorker(bay.kind, worker)) {
        // A place that is not built yet has no panel: the way to it is its build.
        OpenBuild(bay.space);
    } else {
        OpenWorkshop(bay.kind, worker);
    }
}

}  // namespace

void AssistantBase::Init() {
    config = Steps().CurrentRow();
    // With no current step, the icon and the amount stay as they were.
    if (!config) return;
    // A row with both rewards shows money only. `GetReward` makes the same choice, and the two
    // must agree.
    const bool paysMoney = config->GetMoeny > 0;
    rewardIconStr = paysMoney ? kMoneyIcon : kDiamondIcon;
    rewardNum = paysMoney ? config->GetMoeny : config->GetDiamoend;
}

void AssistantBase::GetReward(Vec3 start) {
    AssistantData& steps = Steps();
    const TaskAssistantConfig* step = steps.CurrentRow();
    // Asked anew at the click, as the current step may have changed since `Init`.
    if (!step || !steps.IsTips()) return;
    // Paying can announce other steps and refill this window: nothing of the row is read after it.
    const std::string id = step->id;
    const int money = step->GetMoeny;
    const int diamonds = step->GetDiamoend;

    AnalyticsEvent::Awards awards;
    if (money > 0) {
        awards.push_back(PayAward(AWARD_TYPE::MONEY, money, start));
    } else if (diamonds > 0) {
        awards.push_back(PayAward(AWARD_TYPE::DIAMOND, diamonds, start));
    }
    // A step that pays neither money nor diamonds is still collected, and is reported with an
    // empty list of awards.
    steps.OnGetReward(id);
    AnalyticsEvent::event_MainlineTask(id, awards);
}

void AssistantBase::OnJump() {
    if (!config) return;
    const std::string_view id = config->id;
    const int type = config->JumpType;
    const auto bay = std::ranges::find(kBayJumps, type, &BayJump::type);
    if (bay != std::end(kBayJumps)) {
        JumpInBay(*bay, id, config->WorkerNum);
    } else if (type == kStop) {
        // The listed steps lead to the build dialog. For the others the worker number serves as
        // the place, and `OpenTesters` copes with one that is out of range.
        if (IsOneOf(id, kBuildStop))
            OpenBuild(WORK_SPACE::STOP);
        else
            OpenTesters(config->WorkerNum);
    } else if (type == kShowHall) {
        GlideToSceneObject("Rest");
    } else if (type == kMarket) {
        GlideToSceneObject("Market");
    } else if (type == kTreasureHunt) {
        OnDiamondHunt();
    } else if (type == kUsedCars) {
        GlideToSceneObject("UsedCar");
    } else if (type == kPartsCorner) {
        if (IsAfterOpening())
            GameMgr::Instance().cameraCtrl->MoveToBySmoothDamp(kPartsCornerView, {}, kGlideTime);
    } else if (type == kCarBook) {
        Handbook_UICtrl::Open();
    } else if (type == kFirstRepairPlace) {
        const Ref<WorkSpaceBase> repair = Bay(SERVICE_TYPE::REPAIR);
        // `PlaceAt` gives nothing for a bay without places, and then the camera does not move.
        if (repair && IsAfterOpening()) Glide(PlaceAt(repair->spaceAddGo, 0));
    }
    // Reached by a type with no branch above as well, for which the sound is all that happens.
    SoundMgr::PlaySound(Sound::Button);
}

void AssistantBase::OnDiamondHunt() {
    HomeScreen::OnDiamondHunt();
}

void AssistantBase::OnRacing() {
    const int needed = GameConfig::Instance().unlockRacingNeedPopularty;
    // `std::cmp_less` compares by value even if the two integer types differ in size or sign.
    // Popularity equal to the need is enough to enter.
    if (std::cmp_less(GameDataMgr::Instance().Popularity(), needed)) {
        return UIMgr::Instance().ShowTips(LanMgr::GetStr(LangugeCHNConfig::Get("UnLockPopularity"), needed));
    }
    GameMgr::Instance().EnterRacing();
    SoundMgr::PlaySound(Sound::Button);
}

}  // namespace game
