/*
 * Fills the window of today's sales: the counters at once, then one row per record, added over
 * several frames by AddRows. OnCreate relies on the base to bind the views and run the daily check
 * first, so the records it reads belong to the current day. RecordItem only displays a record and
 * changes nothing in it.
 */
#include "game/usedcar/market/AutomarketRecord_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/framework/windows/Window.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/CatalogueCar.h"

namespace game {

namespace {

constexpr Seconds kBeforeTheRows = 0.3f;
constexpr Color kGain = Color::Hex(0x24994f);
constexpr Color kLoss = Color::Hex(0xE84C3D);

/// Its absolute value, after "-" below zero and, when `plusAboveZero`, "+" above.
std::string Signed(std::int64_t amount, bool plusAboveZero) {
    const std::string digits = GameUtils::NumToStr(amount < 0 ? -amount : amount);
    if (amount < 0) return "-" + digits;
    return (plusAboveZero && amount > 0 ? "+" : "") + digits;
}

}  // namespace

// Today's sales

void RecordItem::Init(const UsedCarItemData& record) {
    // A car without a catalogue row leaves the prefab's own name and picture in place.
    if (const AutoGuideConfig* car = CatalogueCar(record.carIndex)) {
        SetText("NameText", LanMgr::GetStr(car->Name));
        View<Image>("Icon/Image").sprite = GamePool::GetSprite(CarPicturePath(*car));
    }
    SetText("NewPrice/Text", GameUtils::NumToStr(record.newCarPrice));
    SetText("BuyPrice/Text", GameUtils::NumToStr(record.buyMoney));
    SetText("MarketPrice/Text", GameUtils::NumToStr(record.sellMoney));
    SetText("SalePrice/Text", GameUtils::NumToStr(record.currSellMoney));
    // A profit of 0 shows "+0".
    const std::int64_t profit = record.currSellMoney - record.buyMoney;
    // A currSellMoney of 900 against a buyMoney of 1000 gives minus 100 in kLoss. Signed would
    // leave 0 bare, so the plus is added by hand below.
    Text& shown = View<Text>("Profit/MoneyText");
    shown.text = profit < 0 ? Signed(profit, false) : "+" + GameUtils::NumToStr(profit);
    shown.color = profit < 0 ? kLoss : kGain;
}

void AutomarketRecord_UICtrl::OnCreate() {
    AutomarketUI_Base::OnCreate();
    // The base binds the buttons but does not call this; without it they would not react.
    AddEvent();
    titleText->text = LanMgr::GetStr("交易记录");
    numTitleText->text = LanMgr::GetStr("今日出售");
    moneyTitleText->text = LanMgr::GetStr("今日收益");
    icon->sprite = GamePool::GetSprite("Sprite/New/Automarket/Record_Icon.png");
    const AutomarketData& market = *GameDataMgr::Instance().automarketData;
    numText->text = std::to_string(market.records.size());
    moneyText->text = Signed(market.todayProfitMoney, true);
    noRecordGo->SetActive(market.records.empty());
    if (!market.records.empty()) StartTask(AddRows());
}

Task AutomarketRecord_UICtrl::AddRows() {
    co_await Wait(kBeforeTheRows);
    // A copy: a sale that comes meanwhile waits for the next opening.
    const auto records = GameDataMgr::Instance().automarketData->records;
    // Looping over the copy also keeps the iteration valid if a daily reset clears the market's
    // records between two frames.
    for (const auto& record : records) {
        ResMgr::Instantiate("GUINew/AutomarketItem/RecordItem.prefab", scrollContent)
            .Add<RecordItem>()
            .Init(*record);
        // One row per frame spreads the cost of a long list.
        co_await NextFrame();
    }
}

void AutomarketRecord_UICtrl::OnInfo() {
    ShowInfo("交易记录", {"展示今日所有成功出售的订单信息和收益", "每日凌晨4点重置所有订单信息"});
}

}  // namespace game
