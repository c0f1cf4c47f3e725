/*
 * Builds a tabbed window once and afterwards switches between its views. OnCreate wires the
 * buttons, fills the views while they are still active, and ends by selecting the memberships tab,
 * which hides the rest. The packs and the gifts come from config tables through FillView, one item
 * for a row, while the two cards sit on fixed nodes.
 */
#include "game/home/secondshop/Shop_UICtrl_.h"

#include "game/data/tables/ShopTables.h"
#include "game/framework/windows/Window.h"
#include "game/home/secondshop/DiamondBuyItem.h"
#include "game/home/secondshop/RewardBuyItem.h"
#include "game/home/secondshop/VipShopItem.h"
#include "game/home/upgrades/DiamondShop_UICtrl.h"

namespace game {

namespace {

// Tabs count from 0 but the nodes from 1, so tab 0 is "Content/BG/TabBtn1".
std::string TabPath(int index) {
    return fmt::format("Content/BG/TabBtn{}", index + 1);
}

}  // namespace

Shop_UICtrl_& Shop_UICtrl_::Open() {
    return UIMgr::Instance().Open<Shop_UICtrl_>("SecondShopUI");
}

void Shop_UICtrl_::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("CloseButton", &Shop_UICtrl_::Close);
    AddButtonListener(View("BG").GetOrAdd<Button>(), &Shop_UICtrl_::Close);
    // The tab is captured by value, since the loop variable is gone by the time a button is
    // pressed.
    for (int tab = 0; tab < kTabs; ++tab) AddButtonListener(TabPath(tab), [this, tab] { OnSelectTab(tab); });

    // Every view is active until the first tab is selected, so the items are created at once.
    View("Content/vipView/Content/DiamondShopItem1").Add<VipShopItem>().Init(VipShopItem::Card::Gold);
    View("Content/vipView/Content/DiamondShopItem2").Add<VipShopItem>().Init(VipShopItem::Card::Platinum);
    FillView<DiamondBuyItem, DiamondShopBuyConfig>("Content/moneyBuyView");
    FillView<RewardBuyItem, RewardShopBuyConfig>("Content/RewardBuyView");
    DiamondShop_UICtrl::ShowUpgrades(View("Content/diamondShopVIew/Scroll View"));
    OnSelectTab(kMemberships);
}

template <class Item, class Row>
void Shop_UICtrl_::FillView(std::string_view path) {
    Node& pattern = View(path).At("DiamondShopItem");
    Node& list = View(path).At("Scroll View/Viewport/Content");
    // Each row gets its own copy under the list. The pattern is hidden after the copying, so an
    // empty table leaves an empty list.
    for (const Row* row : GameConfigDataBase::GetConfigDatas<Row>())
        pattern.Clone(list).Add<Item>().Init(*row);
    pattern.SetActive(false);
}

void Shop_UICtrl_::OnSelectTab(int index) {
    // An index outside the tabs, such as -1 or 4, matches none of them, so all the buttons take
    // their unselected look.
    for (int tab = 0; tab < kTabs; ++tab) {
        View(TabPath(tab) + "/Select_BG").SetActive(tab == index);
        View(TabPath(tab) + "/Button_BG").SetActive(tab != index);
    }
    const bool isUpgrades = index < 0 || index >= kTabs;
    View("Content/vipView").SetActive(index == kMemberships);
    View("Content/moneyBuyView").SetActive(index == kPacks);
    View("Content/diamondShopVIew").SetActive(isUpgrades);
    // The upgrades cover the gifts, which stay as they are.
    if (!isUpgrades) View("Content/RewardBuyView").SetActive(index == kGifts);
}

}  // namespace game
