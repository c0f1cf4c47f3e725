/*
 * Runs one membership card, whose amounts, save record and reports all come from the Terms chosen
 * in Init. Buy starts the card through Deliver, Claim pays a day's goods, and both end in Refresh,
 * which derives the texts and buttons from the saved record. The code takes a negative RemianDay()
 * to mean that no card is running. Init must come first, since the other methods follow the terms
 * pointer.
 */
#include "game/home/secondshop/VipShopItem.h"

#include "game/data/GameDataMgr.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

struct Goods {
    int diamonds = 0;
    int money = 0;
    int parts = 0;
};

void Pay(const Goods& goods, Vec3 from) {
    UIMgr& windows = UIMgr::Instance();
    windows.AwardAnim(AWARD_TYPE::DIAMOND, goods.diamonds, from);
    windows.AwardAnim(AWARD_TYPE::MONEY, goods.money, from);
    // Goods given without parts leave them at 0, as both at-once payments do, and then no part
    // award is started.
    if (goods.parts > 0) windows.AwardAnim(AWARD_TYPE::PART_3, goods.parts, from);
}

// A claim is remembered by the value RemianDay() had when it was made, so the list holds day
// numbers and not times.
bool IsClaimed(const PlayerVipData& card) {
    return std::ranges::count(card.isGetList, card.RemianDay()) > 0;
}

}  // namespace

struct VipShopItem::Terms {
    PlayerVipData PlayerData::*record;
    Goods atOnce;
    Goods daily;
    void (*reportMember)();
    void (*reportClaim)(bool);
};

void VipShopItem::Init(Card card) {
    // The braces follow the order of Goods: gold pays 100 diamonds and 100,000 money at once, then
    // 10 diamonds, 10,000 money and 10 parts a day. The tables are static because terms keeps
    // pointing at one of them after Init returns.
    static constexpr Terms kGold{&PlayerData::vipGoldData,
                                 {100, 100'000},
                                 {10, 10'000, 10},
                                 AnalyticsEvent::GoldMember,
                                 PlayerData::oder_GoldCard_reward};
    static constexpr Terms kPlatinum{&PlayerData::platinumData,
                                     {600, 300'000},
                                     {30, 30'000, 60},
                                     AnalyticsEvent::PlatnumMeber,
                                     PlayerData::oder_PlatnumCard_reward};
    terms = card == Card::Gold ? &kGold : &kPlatinum;

    SetText("AtOnce/Diamonds/Num", GameUtils::NumToStr(terms->atOnce.diamonds));
    SetText("AtOnce/Money/Num", GameUtils::NumToStr(terms->atOnce.money));
    SetText("Daily/Diamonds/Num", GameUtils::NumToStr(terms->daily.diamonds));
    SetText("Daily/Money/Num", GameUtils::NumToStr(terms->daily.money));
    SetText("Daily/Parts/Num", GameUtils::NumToStr(terms->daily.parts));
    AddButtonListener("LvUpButton1", &VipShopItem::Claim);
    AddButtonListener("LvUpButton2", &VipShopItem::Buy);
    Refresh();
}

PlayerVipData& VipShopItem::Record() const {
    return (*GameDataMgr::Instance().playerData).*terms->record;
}

void VipShopItem::Buy() {
    // A running card is not sold again, and its buy button is hidden meanwhile.
    const game::Terms card{.isOpen = Record().RemianDay() < 0};
    // A refusal returns here, before the refresh; Deliver is handed to Take as the step that pays.
    if (const auto why = Take(card, [this] { Deliver(); }))
        return ShowRefusal(*why, RefusalAnswers::Silent());
    Refresh();
}

void VipShopItem::Deliver() {
    Pay(terms->atOnce, View("LvUpButton2").Position());
    // Replacing the whole record also empties isGetList. Otherwise day numbers claimed in an
    // earlier run would count as claimed in the new one.
    Record() = {GameUtils::ZeroTimeLong(), {}};
    GameDataMgr::Instance().SavePlayerData();
    terms->reportMember();
}

// With RemianDay() at 12 and no 12 in the list, the daily goods are paid and 12 is added; a second
// press while it is still 12 pays nothing. The refresh runs in either case, so a button that has
// gone stale corrects itself.
void VipShopItem::Claim() {
    // The card may have ended while the window stood open.
    if (const int day = Record().RemianDay(); day >= 0 && !IsClaimed(Record())) {
        Pay(terms->daily, View("LvUpButton2").Position());
        Record().isGetList.push_back(day);
        GameDataMgr::Instance().SavePlayerData();
        terms->reportClaim(true);
    }
    Refresh();
}

// One of the three buttons shows at a time: LvUpButton2 without a running card, LvUpButton1 while
// the day is unclaimed, LvUpButton3 once it is claimed. A negative day count is still written, but
// its parent node "Text" is hidden then.
void VipShopItem::Refresh() {
    const int daysLeft = Record().RemianDay();
    const bool isActive = daysLeft >= 0;
    SetText("DesText/txtActive", isActive ? LanMgr::GetStr("已激活") : LanMgr::GetStr("未激活"));
    SetText("Text/txtDay", GameUtils::NumToStr(daysLeft));
    View("Text").SetActive(isActive);
    View("LvUpButton1").SetActive(isActive && !IsClaimed(Record()));
    View("LvUpButton2").SetActive(!isActive);
    View("LvUpButton3").SetActive(isActive && IsClaimed(Record()));
}

}  // namespace game
