#pragma once

#include <memory>

#include "game/usedcar/market/AutomarketUI_Base.h"

namespace game {

struct UsedCarItemData;
class AutomarketBuy_UICtrl;

/// One buy slot of the buy list: an offer that runs out, the wait for the next, or its price.
class BuyItem : public AutomarketItem_Base {
public:
    void Init(int slot, AutomarketBuy_UICtrl& window);
    /// Shows the slot as it stands, without a fade.
    void Refresh();
    /// The price that opens the slot, and the cars bought that it needs.
    std::string NeedMoney() const;
    int Recovery() const;
    /// Pays the offer's value: it joins today's purchases, and the slot waits for the next.
    void Buy();

    int index = 0;
    std::shared_ptr<UsedCarItemData> itemData;
    bool canMoney = false;
    bool isBuyUpdate = false;
    bool isCountdownUpdate = false;

private:
    void OnCreate() override;
    void Tick() override;
    void OnBuy();
    void OnAD();
    void OnUnlock();
    void OnMoneyOrPopularity();
    void ShowLocked();
    void ShowOffer();
    void StartCountdown();
    /// Fades the offer out and the countdown to the next one in.
    void ToCountdown();
    /// The offer has run out.
    void EndOffer();
    /// The wait is over, or a video skipped it.
    void NextOffer();
    void ShowSeconds(std::int64_t left, Text& text, std::int64_t& shown);

    Ref<AutomarketBuy_UICtrl> window;
    Ref<Node> buyGroup;
    Ref<Node> countdownGroup;
    Ref<Node> unlockGroup;
    std::int64_t shownSeconds = -1;
};

/// The buy list: the market's six buy slots, each offering a car for a while.
class AutomarketBuy_UICtrl : public AutomarketUI_Base {
public:
    /// The confirmation of a purchase of `slot`, with its price.
    void ShowBuyTips(int slot);

    std::vector<Ref<BuyItem>> buyItems;
    std::shared_ptr<UsedCarItemData> itemData;
    int handleIndex = -1;

private:
    void OnCreate() override;
    void AddEvent() override;
    void OnInfo() override;

    void ShowBuyDetail(int slot);
    void HideBuyDetail();
    void ShowGiveUp(int slot);
    /// The offer's car in the check scene.
    void OnSure();
    void OnGiveUp();
};

/// The box that buys an offer of the buy list outright.
class BuyOrderTips_UICtrl : public UICtrl {
public:
    void Init(BuyItem& item);

private:
    void OnCreate() override;

    Ref<BuyItem> item;
};

}  // namespace game
