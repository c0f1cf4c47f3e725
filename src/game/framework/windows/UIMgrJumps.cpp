#include "game/framework/windows/UIMgr.h"

namespace game {

void UIMgr::JumpShopMoneyNotEnough() {
    // TODO(shop): open "Shop" and 0.2 s later ClickMoney(true)
}

void UIMgr::JumpShopMoneyNotEnough2() {
    // TODO(shop): open "Shop" and 0.2 s later ClickDiam(true)
}

void UIMgr::JumpPartsNotEnough() {
    // TODO(business): OnClick2 of the parts warehouse's Parts_OnClick, when it has one
}

}  // namespace game
