#pragma once

#include "game/data/GameTypes.h"
#include "game/workshop/money/SpaceMoneyBase.h"

namespace game {

/// The bubble of a gas pump or a canteen seat, on the item "WorkSpaceMoney". It keeps its own amount,
/// which its holder reads for the save.
class OtherSpaceMoney : public SpaceMoneyBase {
public:
    void InitData(Node& target, SERVICE_TYPE placeType, int targetIndex);
    void AddMoney(std::int64_t targetValue);

    std::int64_t Money() const override { return money; }
    bool IsFull() const override { return false; }
    void OnGetMoney() override;

    SERVICE_TYPE type = SERVICE_TYPE::NONE;
    int index = 0;  ///< Of the pump or seat.
    /// After a tap has credited the amount and emptied the pile, so that its holder can save that.
    Action onCollected;

private:
    std::int64_t money = 0;
};

}  // namespace game
