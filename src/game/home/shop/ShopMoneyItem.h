#pragma once

#include "game/home/shop/ShopPackItem.h"

namespace game {

/// A pack of money. Its button costs diamonds.
class ShopMoneyItem : public ShopPackItem {
public:
    ShopMoneyItem();

private:
    void ShowOffer() override;
    void Buy2() override;
};

}  // namespace game
