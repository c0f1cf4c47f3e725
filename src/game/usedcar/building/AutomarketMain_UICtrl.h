#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The market's menu: the buy list, the sale window and the warehouse.
class AutomarketMain_UICtrl : public UICtrl {
public:
    void Close() override;

    std::vector<int> selledCars;

private:
    void OnCreate() override;
    void M_Close();
    void OnBuy();
    void OnSell();
    void OnRecord();
};

}  // namespace game
