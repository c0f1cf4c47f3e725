/*
 * Fills in one diamond shop pack, sells it and shows how long it has to cool down. A tap passes
 * through `Buy`, which sets the terms, and reaches `Deliver` only if `Take` accepts them. Cooldown
 * ends are kept in the player's data by pack id, and `RefreshCooldown` is the one place that reads
 * them, for the label as well as for the purchase.
 */
#include "game/home/secondshop/DiamondBuyItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr std::int64_t kMinuteSeconds = 60;

constexpr RefusalAnswers kAnswers{.notOpenYet = RefusalAnswer::Toast("冷却中"),
                                  .needsDiamonds = RefusalAnswer::Toast("钻石数量不足！")};

}  // namespace

void DiamondBuyItem::Init(const DiamondShopBuyConfig& row) {
    // Only the address is kept, so the row must outlive this item.
    pack = &row;
    const bool costsDiamonds = row.Currency == DiamondShopBuyConfig::kCostsDiamonds;
    SetText("Progress/txtMoney", GameUtils::NumToStr(row.DiamondQuantity));
    SetText("buyBtn/txtBuy", costsDiamonds ? fmt::to_string(row.PackagePrice) : LanMgr::GetStr("领取"));
    View("buyBtn/imgCoins").SetActive(costsDiamonds);
    View("IconBG").SetActive(row.Type == DiamondShopBuyConfig::kDiamonds);
    View("IconBG2").SetActive(row.Type != DiamondShopBuyConfig::kDiamonds);
    AddButtonListener("buyBtn", &DiamondBuyItem::Buy);
    RefreshCooldown();
}

void DiamondBuyItem::Tick() {
    if (second.Beats()) RefreshCooldown();
}

void DiamondBuyItem::Buy() {
    // Checked anew at the tap, since the label is refreshed only once a second. A pack that does
    // not cost diamonds carries no price but still has to wait.
    Terms terms{.isOpen = !RefreshCooldown()};
    if (pack->Currency == DiamondShopBuyConfig::kCostsDiamonds)
        terms.prices.push_back(Price::Diamonds(Saturate(pack->PackagePrice)));
    if (const auto why = Take(terms, [this] { Deliver(); })) return ShowRefusal(*why, kAnswers);
}

void DiamondBuyItem::Deliver() {
    const bool givesDiamonds = pack->Type == DiamondShopBuyConfig::kDiamonds;
    UIMgr::Instance().AwardAnim(givesDiamonds ? AWARD_TYPE::DIAMOND : AWARD_TYPE::MONEY,
                                pack->DiamondQuantity, View("buyBtn").Position());
    // Money packs, and packs with no cooling time, can be had again at once.
    if (!givesDiamonds || pack->CoolingTime <= 0) return;
    GameDataMgr& data = GameDataMgr::Instance();
    // Stores the end and not the start: 30 minutes become now plus 1800 seconds. Saved right away,
    // so a restart does not cut the wait short.
    data.playerData->dicDiamondShopTimes[pack->id] =
        GameUtils::CurTimeLong() + pack->CoolingTime * kMinuteSeconds;
    data.SavePlayerData();
    RefreshCooldown();
}

bool DiamondBuyItem::RefreshCooldown() {
    auto& ends = GameDataMgr::Instance().playerData->dicDiamondShopTimes;
    const auto end = ends.find(pack->id);
    // A pack without an entry has 0 left and is open. With an end of 1000, time 940 leaves 60
    // seconds; at 1000 the entry is erased. Erasing an absent id does nothing.
    const std::int64_t left = end != ends.end() ? end->second - GameUtils::CurTimeLong() : 0;
    if (left <= 0) ends.erase(pack->id);
    SetText("txtTime",
            left > 0 ? GameUtils::GetHMSTime(static_cast<Seconds>(left)) : LanMgr::GetStr("可购买"));
    return left > 0;
}

}  // namespace game
