#pragma once

#include "game/framework/widgets/Placement.h"
#include "game/framework/windows/UICtrl.h"
#include "game/workshop/records/ServiceData.h"

namespace game {

/// The icons over a tested car: for a moment the row of all its services, then only the next one. It
/// stays with its car, hidden while that drives or is worked on, until the car hands it back.
class ServiceTypeUI : public UICtrl {
public:
    /// The closing clip of the icons and of the progress bar.
    static constexpr Seconds kCloseTime = 0.15f;

    /// For a customer of the workshop or of a business alike: the pictures go by each service's kind.
    void Init(Node& target, ServiceList services);

    void ShowServiceType();
    void HideType();
    /// Shows the row once during a job; `callBack` runs when it has closed.
    void ProgressShow(Action callBack);
    /// Shows how the current service ended, as its car has marked it, and moves on to the next.
    void ServiceResult();

private:
    void OnCreate() override;
    void Tick() override;

    void OpenRow();
    void ShowSlot(int index);
    void SetCurrent();
    Task CloseRowLater();
    Task Collapse();
    Task Glimpse(Action callBack);
    /// Ends the opening or closing that is under way.
    void Begin(Task next);

    Ref<Node> content;      ///< The row.
    Ref<Node> currentType;  ///< The single icon.

    Ref<Node> targetTs;
    GameUtils::ScreenPin pin;
    ServiceList serviceDatas;
    int currentIndex = 0;
    TaskHandle transition;
};

}  // namespace game
