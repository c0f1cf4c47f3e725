/*
 * Ties a money bubble to a worker's pocket. The worker owns the amount, and the bubble reads it
 * afresh each time. Both a redraw and a collection announce whether any worker is full, and a
 * collection also reports to analytics, checks the task schedule and may offer a tutorial.
 */
#include "game/workshop/money/WorkSpaceMoney.h"

#include <fmt/format.h>

#include "game/business/buildings/OtherBuildData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/Tutorials.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/workshop/places/WorkSpaceBase.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/workers/WorkerCtrl.h"
#include "game/workshop/workers/WorkerMgr.h"

namespace game {

namespace {

constexpr int kOperationTutorialLevel = 5;
constexpr int kBillboardTutorialLevel = 3;

void AnnounceFullPockets() {
    const bool isAnyFull = static_cast<bool>(WorkerMgr::Instance().MoneyFullWorker());
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_MOVETOGETMONEY, isAnyFull);
}

bool CouldBuildOperationCenter() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const int needLevel =
        std::max(kOperationTutorialLevel, GameConfigDataBase::Require<ServiceUnlockConfig>(1).Operation);
    return !data.otherBuildData->operationCenterData.isUnlock &&
           data.GetUnlockCD(WORK_SPACE::OPERATIONCENTER) <= 0 && data.Level() >= needLevel;
}

/// At most one for each collection.
void OfferTutorial() {
    const GameDataMgr& data = GameDataMgr::Instance();
    // The operation centre comes first. At level 4 it can't qualify, since its need is at least 5,
    // so the billboard guide is offered.
    if (!data.playerData->guideData.isNewOperate1 && CouldBuildOperationCenter()) {
        Tutorials::Offer(GUIDE_TYPE::NEW_OPERATE_GUIDE1);
    } else if (data.Level() >= kBillboardTutorialLevel) {
        Tutorials::Offer(GUIDE_TYPE::NEW_BILLBOARD_GUIDE);
    }
}

}  // namespace

void WorkSpaceMoney::Init(WorkerCtrl& worker) {
    workerCtrl = worker;
}

void WorkSpaceMoney::OnBegin() {
    // `Init` has to come before this, or the bubble gets no anchor.
    if (!workerCtrl) return;
    const PlaceKind& kind = PlaceKind::Of(workerCtrl->currentType);
    Follow(WorkSpaceMgr::Instance().GetWorkSpace(
        fmt::format("{0}/{1}_{2}/MoneyPos", kind.spaceName, kind.word, workerCtrl->placeIndex + 1)));
    SetMoney();
}

std::int64_t WorkSpaceMoney::Money() const {
    return workerCtrl ? workerCtrl->CurrentGold() : 0;
}

bool WorkSpaceMoney::IsFull() const {
    return workerCtrl && !workerCtrl->CanDoWork();
}

void WorkSpaceMoney::SetMoney() {
    SpaceMoneyBase::SetMoney();
    AnnounceFullPockets();
}

void WorkSpaceMoney::OnGetMoney() {
    SpaceMoneyBase::OnGetMoney();
    // `Money()` reads the worker's live amount, so the credit and the report both come before the
    // worker is told of the collection.
    AnalyticsEvent::Money_Car(Money());
    workerCtrl->OnGetMoney();
    // Asked again only now, so that the answer takes the worker's collection into account.
    AnnounceFullPockets();
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::shouqian);
    OfferTutorial();
}

}  // namespace game
