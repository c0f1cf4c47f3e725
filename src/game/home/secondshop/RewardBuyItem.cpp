/*
 * Shows one gift of diamonds and money and hands it over on a tap. The free gift has a layout of
 * its own and a daily wait, which `RefreshCooldown` works out from a time in the player's data. It
 * runs at the start, every second and again at the tap, so the mask and the answer to a purchase
 * follow the same rule.
 */
#include "game/home/secondshop/RewardBuyItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/core/GameUtils.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr int kIcons = 20;

// Where the money line stands: alone, or beside the diamonds
constexpr Vec3 kMoneyAlone{0, -111, 0};
constexpr Vec3 kMoneyBeside{119, -111, 0};

/// Percent, by gift id.
constexpr std::pair<std::string_view, int> kDiscounts[] = {{"2", 77}, {"3", 90}, {"4", 99}};

}  // namespace

void RewardBuyItem::Init(const RewardShopBuyConfig& row) {
    gift = &row;
    SetText("Progress/txtDiamond", GameUtils::StrToStr(row.Diamonds));
    SetText("Progress2/txtMoney", GameUtils::StrToStr(row.Coin));
    View("Progress").SetActive(!IsFreePack());
    View("Progress2").SetLocalPosition(IsFreePack() ? kMoneyAlone : kMoneyBeside);
    View("buyBtn/txtFree").SetActive(IsFreePack());
    View("buyBtn/txtBuy").SetActive(!IsFreePack());
    View("objconer").SetActive(!IsFreePack());
    // A gift whose id is not in the list keeps the text its prefab came with; id "2" reads
    // "77%OFF".
    for (const auto& [id, percent] : kDiscounts) {
        if (id == row.id) SetText("objconer/txtOff", fmt::format("{0}%OFF", percent));
    }
    AddButtonListener("buyBtn", &RewardBuyItem::Buy);
    RefreshCooldown();
}

// The price alone decides: it selects the layout, and whether the wait applies.
bool RewardBuyItem::IsFreePack() const {
    return gift->PackagePrice == 0;
}

void RewardBuyItem::Tick() {
    if (second.Beats()) RefreshCooldown();
}

void RewardBuyItem::Buy() {
    const Terms gift{.isOpen = !RefreshCooldown()};
    if (const auto why = Take(gift, [this] { Deliver(); })) {
        return ShowRefusal(*why, {.notOpenYet = RefusalAnswer::Toast("冷却中")});
    }
}

void RewardBuyItem::Deliver() {
    UIMgr& windows = UIMgr::Instance();
    if (IsFreePack()) {
        GameDataMgr& data = GameDataMgr::Instance();
        // The day is counted from `ZeroTimeLong` and not from the tap. If that is 100000, the gift
        // opens again at 186400.
        data.playerData->lastRewardShopFreeTime = GameUtils::ZeroTimeLong();
        // Before the save, because it also recomputes `IsRewardShopBuyFree`, which belongs to the
        // same player data.
        RefreshCooldown();
        data.SavePlayerData();
    }
    const Vec3 from = View("buyBtn").Position();
    windows.AwardAnim(AWARD_TYPE::DIAMOND, GameUtils::StrToList(gift->Diamonds), from, kIcons);
    windows.AwardAnim(AWARD_TYPE::MONEY, GameUtils::StrToList(gift->Coin), from, kIcons);
}

bool RewardBuyItem::RefreshCooldown() {
    PlayerData& player = *GameDataMgr::Instance().playerData;
    // The flag is shared by all gifts, so each item refreshes it, including those that are not
    // free; only the free one turns it into a wait and a mask.
    player.IsRewardShopBuyFree = GameUtils::CurTimeLong() >= player.lastRewardShopFreeTime + kDaySeconds;
    const bool isWaiting = IsFreePack() && !player.IsRewardShopBuyFree;
    View("objMask").SetActive(isWaiting);
    return isWaiting;
}

}  // namespace game
