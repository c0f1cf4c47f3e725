#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The second shop, with tabs: gold and platinum cards, packs with cooldowns, and gifts. No button of
/// the game leads here.
class Shop_UICtrl_ : public UICtrl {
public:
    enum Tab { kMemberships, kCars, kPacks, kGifts, kTabs };

    static Shop_UICtrl_& Open();
    /// An index that is no tab's shows the diamond upgrades.
    void OnSelectTab(int index);

private:
    void OnCreate() override;
    /// An item for each row of the table, copied from the view's pattern.
    template <class Item, class Row>
    void FillView(std::string_view path);
};

}  // namespace game
