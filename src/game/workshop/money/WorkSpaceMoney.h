#pragma once

#include "game/workshop/money/SpaceMoneyBase.h"

namespace game {

class WorkerCtrl;

/// The bubble of a worker's pocket, on the item "WorkSpaceMoney". Whenever it changes,
/// `UPDATE_MOVETOGETMONEY` says whether any pocket is full.
class WorkSpaceMoney : public SpaceMoneyBase {
public:
    void Init(WorkerCtrl& worker);

    std::int64_t Money() const override;
    bool IsFull() const override;
    void OnGetMoney() override;
    void SetMoney() override;

private:
    void OnBegin() override;

    Ref<WorkerCtrl> workerCtrl;
};

}  // namespace game
