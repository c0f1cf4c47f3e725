#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

class ShopVIPItem;

/// The shop: one scrolling page of four sections, with a button for each. See docs/shop.md.
class Shop_UICtrl : public UICtrl {
public:
    enum class Section { Gift, Diamonds, Money, Membership };

    /// The open shop, or else a new one.
    static Shop_UICtrl& Open();
    /// The same, and after `delay` it glides to `section`, unless it has been closed by then.
    static Shop_UICtrl& OpenAt(Section section, Seconds delay);

    void ClickGiftBag() { ScrollTo(Section::Gift, true); }
    void ClickDiam(bool isTween = true) { ScrollTo(Section::Diamonds, isTween); }
    void ClickMoney(bool isTween = true) { ScrollTo(Section::Money, isTween); }
    void ClickVip(bool isTween = true) { ScrollTo(Section::Membership, isTween); }

    void Close() override;

private:
    static constexpr int kSections = 4;

    void OnCreate() override;
    void InitItem();
    /// Makes an entry of each offer, and appends the section to the page.
    template <class Item, class Offer>
    std::vector<Ref<Item>> AddSection(Section section, const std::vector<const Offer*>& offers, int rows);
    void ScrollTo(Section section, bool isTween);
    /// Only the card that has just been granted stays on offer.
    void CloseVipBuy(const std::string& id);

    Ref<Node> page;
    std::array<float, kSections> sectionTops{};  ///< From the top of the page.
    std::vector<Ref<ShopVIPItem>> vipItemList;
    Tween scrolling;
};

}  // namespace game
