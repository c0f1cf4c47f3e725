#pragma once

#include "game/framework/widgets/Placement.h"
#include "game/framework/windows/UICtrl.h"
#include "game/workshop/cars/ServiceCheckout.h"

namespace engine {
class Image;
}

namespace game {

class BaseCar;
class ServiceTypeUI;
class WorkerCtrl;
struct WorkerData;

/// The bar over a job. It times the job and has it paid (`ServiceCheckout`), or shows the customer's
/// complaint when the worker cannot do it. Either way it runs its completion once, and goes back to the pool
/// by itself.
class WorkProgressUI : public UICtrl {
public:
    static WorkProgressUI& Take();

    /// A test, over the tester, or a bay job, over the car. False when the job is refused.
    bool Init(std::shared_ptr<WorkerData> doer, Node& target, Action onComplete,
              std::shared_ptr<ServiceData> service, std::optional<Seconds> fixedTime = {});
    /// A job at a pump or a canteen seat, which runs at once and is paid through "UPDATA_MONEYDATA".
    /// `target` is a `BaseCar`'s node.
    void Init(std::shared_ptr<WorkerData> doer, Node& target, Action onComplete, WORK_SPACE business,
              std::shared_ptr<ServiceData> service, int placeIndex, std::optional<Seconds> fixedTime = {});
    void StartDoWork() { isStartDo = true; }

    Ref<WorkerCtrl> worker;  ///< Whose pocket a bay job fills.
    /// The icons that show the result. A customer's are found by `Init`; a business sets its car's.
    Ref<ServiceTypeUI> strip;

private:
    void OnCreate() override;
    void Tick() override;

    void Prepare(std::shared_ptr<WorkerData> doer, Node& target, Action onComplete,
                 std::shared_ptr<ServiceData> service);
    bool IsTest() const { return serviceData->serviceType == SERVICE_TYPE::TEST; }
    void Refuse();
    void OnComplaintOver();
    void OnFull();
    /// Marks the service done and has `ServiceCheckout` pay for it.
    void Pay(BaseCar& car);
    /// Shows money that a bay job paid into the wallet, over its place; the pocket shows itself.
    void PayWorkshop(Node& place, const ServiceCheckout::Receipt& paid);
    Task FinishWhenClosed();
    void Finish();

    void OnADTeam();
    void OnProgressBtnClick();

    Ref<Image> progressBar;
    Ref<Node> progressGO;
    Ref<Node> dialogGo;

    Ref<Node> targetTs;
    GameUtils::ScreenPin pin;
    std::shared_ptr<ServiceData> serviceData;
    std::shared_ptr<WorkerData> workerData;
    Action OnCompleted;
    WORK_SPACE type = WORK_SPACE::NONE;  ///< Of a business job.
    int targetIndex = -1;

    Seconds workTime = 0;
    Seconds nowTime = 0;
    Seconds cannotTime = 0;  ///< Left of the complaint.
    bool canService = true;
    bool isStartDo = false;
    bool isComplete = false;
    bool isAdTeam = false;
};

}  // namespace game
