/*
 * Runs one job from its start to its pay. `Init` sets the job up, `Tick` either fills the bar or
 * counts down a complaint, and both ways end in `Finish`, which returns the bar to the pool and
 * runs the completion. A full bar pays at once through `Pay`, while the completion waits for the
 * closing clip. A bay job or a test needs `StartDoWork` after `Init`; a business job starts by
 * itself.
 */
#include "game/workshop/cars/overlays/WorkProgressUI.h"

#include "engine/core/Random.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/windows/Window.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/cars/ServiceCheckout.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"
#include "game/workshop/money/GetMoneyUIItem.h"
#include "game/workshop/workers/WorkerCtrl.h"

namespace game {

namespace {

constexpr Seconds kComplaintTime = 2.5f;
constexpr Seconds kSecondLabelDelay = 0.3f;

constexpr std::string_view kComplaints[] = {"居然没有<color=#DC143C>{0}</color>维修服务？",
                                            "我的车<color=#DC143C>{0}</color>！需要维修！",
                                            "<color=#DC143C>{0}</color>无法维修？"};

void ShowIncome(Node& place, std::int64_t money) {
    GamePool::Instance()
        .GetUIItem("GetMoneyUIItem")
        .GetOrAdd<GetMoneyUIItem>()
        .Init(place, GameUtils::NumToStr(money), true);
}

}  // namespace

WorkProgressUI& WorkProgressUI::Take() {
    return GamePool::Instance().GetUIItem("WorkProgressUI").GetOrAdd<WorkProgressUI>();
}

void WorkProgressUI::OnCreate() {
    UICtrl::OnCreate();
    Bind(progressGO, "ProgressGo");
    Bind(progressBar, "ProgressGo/Progress_Bar");
    Bind(dialogGo, "Dialog_Frame");
    progressGO->SetActive(true);
    dialogGo->SetActive(false);
    Listen(EventName::AD_TEAM, &WorkProgressUI::OnADTeam);
    AddButtonListener("ProgressGo", &WorkProgressUI::OnProgressBtnClick);
}

// Leaves the bar at rest until `StartDoWork`. On a refusal that call is not needed, since the
// complaint counts down regardless.
bool WorkProgressUI::Init(std::shared_ptr<WorkerData> doer, Node& target, Action onComplete,
                          std::shared_ptr<ServiceData> service, std::optional<Seconds> fixedTime) {
    Prepare(std::move(doer), target, std::move(onComplete), std::move(service));
    isAdTeam = GameMgr::Instance().IsAdTeam();
    workTime = fixedTime ? *fixedTime : ServiceRules::JobTime(*workerData, *serviceData, isAdTeam);
    // A test stands over the tester rather than a `CarCtrl`, so it finds no strip and a tap on its
    // bar does nothing.
    if (const Ref<CarCtrl> car = target.Get<CarCtrl>()) strip = car->serviceTypeUI;
    // A test has no item that the worker could lack, so it is never refused.
    if (!IsTest() && !workerData->CanDo(serviceData->serviceType, serviceData->typeItemIndex)) Refuse();
    return canService;
}

// Does not ask `CanDo`, so a business job is not refused here, and the team bonus does not shorten
// it.
void WorkProgressUI::Init(std::shared_ptr<WorkerData> doer, Node& target, Action onComplete,
                          WORK_SPACE business, std::shared_ptr<ServiceData> service, int placeIndex,
                          std::optional<Seconds> fixedTime) {
    Prepare(std::move(doer), target, std::move(onComplete), std::move(service));
    type = business;
    targetIndex = placeIndex;
    workTime = fixedTime ? *fixedTime : ServiceRules::JobTime(*workerData, *serviceData, false);
    StartDoWork();
}

// Resets the picture but not the timers and flags such as `nowTime` and `isComplete`. Those rely
// on their initial values, so it is meant for a component that has not run a job yet.
void WorkProgressUI::Prepare(std::shared_ptr<WorkerData> doer, Node& target, Action onComplete,
                             std::shared_ptr<ServiceData> service) {
    workerData = std::move(doer);
    serviceData = std::move(service);
    OnCompleted = std::move(onComplete);
    targetTs = target;
    progressBar->fillAmount = 0;
    View<Image>("ProgressGo/Testing_Icon").sprite = GamePool::GetSprite(ServiceRules::IconOf(*serviceData));
    GameUtils::SetUIItemPosition(target, GetNode());
}

void WorkProgressUI::Refuse() {
    canService = false;
    cannotTime = kComplaintTime;
    progressGO->SetActive(false);
    dialogGo->SetActive(true);
    // The item's name is translated first and then put in place of `{0}`.
    SetText("Dialog_Frame/Text", LanMgr::GetStr(Random::Pick(kComplaints),
                                                LanMgr::GetStr(ServiceRules::ItemOf(*serviceData).Name)));
}

void WorkProgressUI::Tick() {
    if (!targetTs) return;
    pin.Follow(*targetTs, GetNode());
    // Checked before `isStartDo`, so that a refused job gets to its end without having been
    // started.
    if (!canService) {
        cannotTime -= Time::Delta();
        if (cannotTime <= 0) OnComplaintOver();
    } else if (isStartDo && !isComplete) {
        nowTime += Time::Delta();
        progressBar->fillAmount = std::min(nowTime / workTime, 1.0f);
        if (nowTime >= workTime) OnFull();
    }
}

void WorkProgressUI::OnComplaintOver() {
    // The car learns of the failure before the completion runs in `Finish`.
    if (const Ref<CarCtrl> car = targetTs->Get<CarCtrl>()) car->ServiceResult(false);
    Finish();
}

void WorkProgressUI::OnFull() {
    // Set first, because `Tick` goes on during the closing clip and would otherwise pay again each
    // frame. It also keeps a tap from bringing the bar back.
    isComplete = true;
    animator->Play("ServiceUIClose");
    StartLastingTask(FinishWhenClosed());
    // A tester's node has no `BaseCar`, so a test ends without pay.
    if (const Ref<BaseCar> car = targetTs->Get<BaseCar>()) Pay(*car);
}

void WorkProgressUI::Pay(BaseCar& car) {
    if (auto* customer = dynamic_cast<CarCtrl*>(&car)) customer->ServiceResult(true);
    // Marked done before its pay is in the pile, so that no save holds both.
    if (auto* roadCar = dynamic_cast<CarNPCCtrl*>(&car)) roadCar->ServiceResult(true);
    // `type` decides who pays: a business job goes to its place's pile whatever car it served, and
    // only a `CarCtrl` pays for a bay job. `worker` has to be set by then, as it shows the filled
    // pocket.
    if (type != WORK_SPACE::NONE) {
        ServiceCheckout::PayBusinessJob(*workerData, *serviceData, car.carId, type, targetIndex);
    } else if (auto* customer = dynamic_cast<CarCtrl*>(&car)) {
        customer->RemoveCarEffect(serviceData->serviceType);
        const ServiceCheckout::Receipt paid = ServiceCheckout::PayBayJob(
            *workerData, *serviceData, car.carId, {worker.Get(), &WorkerCtrl::ShowPocket});
        PayWorkshop(*customer->currentPlace, paid);
    }
}

void WorkProgressUI::PayWorkshop(Node& place, const ServiceCheckout::Receipt& paid) {
    if (paid.money <= 0 || paid.till != ServiceCheckout::Till::Wallet) return;

    GamePool::Instance().PlayReipairCollectMoney(place.Position());
    // Each label shows one share: 50 with two shares gives a label of 50 now and another 0.3 s
    // later. The second runs on the worker because this bar is gone after 0.15 s, and it captures
    // copies because `paid` does not last that long.
    ShowIncome(place, paid.money);
    // This bar is back in the pool by then.
    if (paid.shares == 2)
        worker->DelayCall(kSecondLabelDelay,
                          [at = Ref<Node>(place), money = paid.money] { ShowIncome(*at, money); });
}

Task WorkProgressUI::FinishWhenClosed() {
    co_await Wait(ServiceTypeUI::kCloseTime);
    Finish();
}

void WorkProgressUI::Finish() {
    // The bar is already back in the pool when the completion runs, so the completion should not
    // count on it being on screen.
    GamePool::Instance().RecoveryUIItem(this);
    OnCompleted();
}

void WorkProgressUI::OnADTeam() {
    // A business's service always lasts its fixed time.
    if (type != WORK_SPACE::NONE || std::exchange(isAdTeam, true)) return;
    // Ends the job half a second from now: at 3 s of 10 the total becomes 3.5 s and the bar jumps
    // from 30 to about 86 percent. The `exchange` lets only the first event through, as each
    // further one would move the end back again.
    workTime = nowTime + ServiceRules::kQuickestJob;
}

/// The bar makes way for a look at all the car's services.
void WorkProgressUI::OnProgressBtnClick() {
    if (!strip || isComplete || type != WORK_SPACE::NONE) return;
    animator->Play("ServiceUIClose");
    // The job's time runs on while the bar is hidden, so both later steps check again: the strip
    // may be gone after the delay, and the job may be complete by the time the row has closed, in
    // which case the bar stays shut.
    DelayCall(ServiceTypeUI::kCloseTime, [this] {
        if (!strip) return;
        strip->ProgressShow({this, [this] {
                                 if (!isComplete) animator->Play("ServiceUI");
                             }});
    });
}

}  // namespace game
