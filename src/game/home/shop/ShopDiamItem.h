#pragma once

#include "game/home/shop/ShopPackItem.h"

namespace game {

/// A pack of diamonds. Its button costs nothing.
class ShopDiamItem : public ShopPackItem {
public:
    ShopDiamItem();

private:
    void Buy2() override;
};

}  // namespace game
