/*
 * Builds the shop's page once, when the window is created, and from then on only scrolls it.
 * `InitItem` sorts the offers into four lists; for each, `AddSection` fills a block, moves it
 * under the page and records where it starts. `ScrollTo` reads those starts, so the sections must
 * be in place before a button or `OpenAt` asks for one. Creation hides the home screen's normal UI
 * and `Close` shows it again.
 */
#include "game/home/shop/Shop_UICtrl.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/windows/Window.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/home/shop/ShopDiamItem.h"
#include "game/home/shop/ShopGiftItem.h"
#include "game/home/shop/ShopMoneyItem.h"
#include "game/home/shop/ShopVIPItem.h"

namespace game {

namespace {

constexpr NewcomerPackageData kGift{.moneyCount = 30, .diamCount = 100};
constexpr float kSectionGap = 40;
constexpr float kGiftOffset = 10;
constexpr Seconds kScrollTime = 0.5f;

/// By section: the node that holds its block until the page is put together.
constexpr std::string_view kSources[] = {"Scroll View_Gift", "Scroll View_Diam", "Scroll View_Money",
                                         "Scroll View_VIP"};

/// Packs stand three to a row. From the second row on there is always a spare cell, for the section's note.
int PackRows(std::ptrdiff_t packs) {
    // Four packs give 4 / 3 + 1 = 2 rows. Six give 3 rather than 2, which leaves the third row
    // free for the note; three fill their single row.
    constexpr int kPerRow = 3;
    return packs <= kPerRow ? 1 : static_cast<int>(packs) / kPerRow + 1;
}

float GridHeight(const GridLayout& grid, int rows) {
    // An empty section still gets the height of one row. Two rows take two cells, one gap and the
    // padding.
    const auto count = static_cast<float>(std::max(rows, 1));
    return grid.cellSize.y * count + grid.spacing.y * (count - 1) + grid.padding.y + grid.padding.w;
}

}  // namespace

Shop_UICtrl& Shop_UICtrl::Open() {
    return UIMgr::Instance().Open<Shop_UICtrl>();
}

Shop_UICtrl& Shop_UICtrl::OpenAt(Section section, Seconds delay) {
    Shop_UICtrl& shop = Open();
    shop.DelayCall(delay, [&shop, section] { shop.ScrollTo(section, true); });
    return shop;
}

void Shop_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(page, "Content/BG_Frame/Scroll View/Viewport/Content");
    AddButtonListener("Content/BG_Frame/CloseButton", &Shop_UICtrl::Close);
    AddButtonListener("Content/Buttoms/GiftBtn", &Shop_UICtrl::ClickGiftBag);
    AddButtonListener("Content/Buttoms/DiamBtn", [this] { ClickDiam(); });
    AddButtonListener("Content/Buttoms/MoneyBtn", [this] { ClickMoney(); });
    AddButtonListener("Content/Buttoms/VipBtn", [this] { ClickVip(); });
    Listen(EventName::UPDATA_SHOPVIPBUYSTATE, &Shop_UICtrl::CloseVipBuy);
    InitItem();
    UIMgr::Instance().homeUI->HideNomalUI();
}

void Shop_UICtrl::InitItem() {
    using Pack = DiamondShopBuyConfig;
    std::vector<const Pack*> diamShopList;
    std::vector<const Pack*> moneyShopList;
    for (const Pack* pack : GameConfigDataBase::GetConfigDatas<Pack>()) {
        if (pack->Type == Pack::kDiamonds) diamShopList.push_back(pack);
        if (pack->Type == Pack::kMoney || pack->Type == Pack::kMinutesOfIncome) moneyShopList.push_back(pack);
    }
    const std::vector<const NewcomerPackageData*> giftList{&kGift};
    const auto& vipShopList = GameConfigDataBase::GetConfigDatas<VipShopBuyConfig>();

    // The order of these calls is the order on the page, because a section starts at the height
    // the page has reached so far.
    AddSection<ShopGiftItem>(Section::Gift, giftList, 1);
    AddSection<ShopDiamItem>(Section::Diamonds, diamShopList, PackRows(std::ssize(diamShopList)));
    AddSection<ShopMoneyItem>(Section::Money, moneyShopList, PackRows(std::ssize(moneyShopList)));
    vipItemList =
        AddSection<ShopVIPItem>(Section::Membership, vipShopList, static_cast<int>(vipShopList.size()));
}

template <class Item, class Offer>
std::vector<Ref<Item>> Shop_UICtrl::AddSection(Section section, const std::vector<const Offer*>& offers,
                                               int rows) {
    const auto index = static_cast<std::size_t>(section);
    Node& block = View(fmt::format("Content/BG_Frame/{}/Viewport/Content1", kSources[index]));
    Node& grid = block.At("Content");
    const GridLayout& layout = *grid.Get<GridLayout>();
    // The page's height serves as the running total: after a first section 300 high, the second
    // starts at 340, and the page then grows to its end.
    const float top = index == 0 ? 0 : page->Size().y + kSectionGap;
    const float height = GridHeight(layout, rows);
    sectionTops[index] = top;
    block.name = kSources[index].substr(kSources[index].find('_') + 1);
    block.SetParent(page);
    block.SetAnchoredPosition({0, -top});
    block.SetSizeDelta({0, height});
    page->SetSizeDelta({0, top + height});

    Node& pattern = grid.Child(0);
    std::vector<Ref<Item>> items;
    for (const Offer* offer : offers) {
        Node& entry = pattern.Clone(grid);
        // Taking the pattern's place pushes the pattern one further, so the entries keep the order
        // of the offers and stand in front of it.
        entry.SetSiblingIndex(pattern.SiblingIndex());
        items.emplace_back(entry.Add<Item>())->Init(*offer);
    }
    pattern.SetActive(false);
    // In three columns, three packs fill their row and the note is hidden; four packs in two rows
    // leave two of six cells free and it shows.
    if (const Ref<Node> note = grid.Find("Note")) note->SetActive(std::ssize(offers) < rows * layout.columns);
    return items;
}

void Shop_UICtrl::ScrollTo(Section section, bool isTween) {
    ScrollView& list = View<ScrollView>("Content/BG_Frame/Scroll View");
    const float offset =
        section == Section::Gift ? kGiftOffset : sectionTops[static_cast<std::size_t>(section)];
    // A glide still under way would go on setting the offset and overrule the new target, even
    // after a jump without a tween.
    scrolling.Kill();
    if (!isTween) return list.SetOffset(offset);
    scrolling =
        TweenValue(list, list.Offset(), offset, kScrollTime, [&list](float at) { list.SetOffset(at); });
}

void Shop_UICtrl::CloseVipBuy(const std::string& id) {
    for (const Ref<ShopVIPItem>& item : vipItemList) {
        if (item->curData->id != id) item->CloseBuy();
    }
}

void Shop_UICtrl::Close() {
    // A second call while the window closes would otherwise play the sound and show the home UI
    // again.
    if (IsClosing()) return;
    UICtrl::Close();
    SoundMgr::PlaySound(Sound::Button);
    UIMgr::Instance().homeUI->ShowNomalUI();
}

}  // namespace game
