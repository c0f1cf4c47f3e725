/*
 * Shows an income amount at a node for one second, moving along with the node if asked, and then
 * hands itself back to the pool.
 */
#include "game/workshop/money/GetMoneyUIItem.h"

#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr Seconds kStay = 1;

}  // namespace

void GetMoneyUIItem::Init(Node& target, std::string_view moneyStr, bool follow) {
    targetTs = target;
    isFollow = follow;
    GameUtils::SetUIItemPosition(target, GetNode());
    SetText("item/moneyNum_Text", fmt::format("+{0}", moneyStr));
    View<Image>("item/Image").sprite = GamePool::GetSprite("Sprite/New/Icon/GoldSmall.png");
    StartLastingTask(ReturnToPool());
}

void GetMoneyUIItem::LateTick() {
    if (isFollow && targetTs) pin.Follow(*targetTs, GetNode());
}

Task GetMoneyUIItem::ReturnToPool() {
    co_await Wait(kStay);
    // The pool hands this item out again, so any offset the child has gained must be cleared
    // first.
    View("item").SetLocalPosition(Vec3(0));
    GamePool::Instance().RecoveryUIItem(this);
}

}  // namespace game
