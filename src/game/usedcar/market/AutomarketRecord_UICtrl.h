#pragma once

#include "game/usedcar/market/AutomarketUI_Base.h"

namespace game {

struct UsedCarItemData;

/// One sale of today, with what the car cost and fetched.
class RecordItem : public UICtrl {
public:
    void Init(const UsedCarItemData& record);
};

/// Today's sales and their profit.
class AutomarketRecord_UICtrl : public AutomarketUI_Base {
private:
    void OnCreate() override;
    void OnInfo() override;
    Task AddRows();
};

}  // namespace game
