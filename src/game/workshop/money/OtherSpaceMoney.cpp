/*
 * Keeps the uncollected amount of one pump or seat, which grows through `AddMoney` until a tap
 * credits it.
 */
#include "game/workshop/money/OtherSpaceMoney.h"

#include "game/framework/core/EngineExtension.h"
#include "game/framework/money/BigNumber.h"
#include "game/workshop/money/WorkSpaceMoney.h"

namespace game {

void OtherSpaceMoney::InitData(Node& target, SERVICE_TYPE placeType, int targetIndex) {
    type = placeType;
    index = targetIndex;
    EngineExtension::RemoveComponent<WorkSpaceMoney>(GetNode());
    Follow(target);
}

void OtherSpaceMoney::AddMoney(std::int64_t targetValue) {
    money = SaturatingAdd(money, targetValue);
    SetMoney();
}

void OtherSpaceMoney::OnGetMoney() {
    // The base credits `Money()`, so the amount is zeroed after it, and the callback runs last,
    // when a holder reads 0.
    SpaceMoneyBase::OnGetMoney();
    money = 0;
    onCollected();
}

}  // namespace game
