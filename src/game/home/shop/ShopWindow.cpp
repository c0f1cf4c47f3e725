/*
 * Forwards each call to `Shop_UICtrl`, dropping the shop it returns and naming the section for the
 * caller.
 */
#include "game/framework/windows/ShopWindow.h"

#include "game/home/shop/Shop_UICtrl.h"

namespace game {

void ShopWindow::Open() {
    Shop_UICtrl::Open();
}

void ShopWindow::OpenAtMoney(Seconds delay) {
    Shop_UICtrl::OpenAt(Shop_UICtrl::Section::Money, delay);
}

void ShopWindow::OpenAtDiamonds(Seconds delay) {
    Shop_UICtrl::OpenAt(Shop_UICtrl::Section::Diamonds, delay);
}

}  // namespace game
