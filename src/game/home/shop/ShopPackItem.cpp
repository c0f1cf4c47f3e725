/*
 * Shows a shop pack and hands it out along one of two paths. A video pack goes through AskForVideo
 * and counts against a daily limit; any other goes to the subclass's Buy2, which is expected to
 * finish in Grant. The Kind given by the subclass selects the award, the icon and the fields of
 * the save record.
 */
#include "game/home/shop/ShopPackItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CellText.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/windows/Window.h"
#include "game/home/shop/ShopData.h"
#include "game/services/ads/ADMgr.h"

namespace game {

void ShopPackItem::Init(const DiamondShopBuyConfig& row) {
    // The address of the row is kept, so the row must outlive the item.
    curData = &row;
    // A new day clears the count, and this must come before Refresh shows it.
    if (!ShopData::CheckIsSameDay(Record().*kind.lastAdTime)) Record().*kind.adCount = 0;

    const int icon = std::min(CellText::To<int>(row.id), kind.icons);
    View<Image>("Pic").sprite =
        GamePool::GetSprite(fmt::format("SpriteNew/ShopWindow/{}{}.png", kind.icon, icon));
    ShowAmount("Pic/Text", row.DiamondQuantity);
    Twinkle("Pic/Star");
    View("Buy").SetActive(IsAdPack());
    View("Buy1").SetActive(!IsAdPack());
    if (!IsAdPack()) ShowOffer();
    AddButtonListener("Buy", &ShopPackItem::Buy);
    AddButtonListener("Buy1", &ShopPackItem::Buy);
    Refresh();
}

bool ShopPackItem::IsAdPack() const {
    return curData->GetType == DiamondShopBuyConfig::kForVideo;
}

bool ShopPackItem::HasAdsLeft() const {
    // The count is shared but the limit is the row's own: after 2 videos for one pack, another of
    // the same kind with a limit of 2 is used up as well.
    return Record().*kind.adCount < CellText::To<int>(curData->FreeGetCount);
}

bool ShopPackItem::IsFirstBuy() const {
    return curData->FirstPurchase == 1 && !Record().HasUsedDoubling(curData->id);
}

std::int64_t ShopPackItem::Amount() const {
    const int quantity = curData->DiamondQuantity;
    return curData->Type == DiamondShopBuyConfig::kMinutesOfIncome ? IncomeOf(quantity) : quantity;
}

void ShopPackItem::Buy() {
    if (!IsAdPack()) {
        Buy2();
    } else if (HasAdsLeft()) {
        AskForVideo();
    } else {
        Refresh();  // Another pack has used up the shared count.
    }
}

void ShopPackItem::Grant() {
    std::int64_t amount = Amount();
    // The doubling is checked before the id is added to the list, since adding it ends the right
    // to it. A first purchase of 300 pays 600, the next one 300.
    if (IsFirstBuy()) {
        amount = SaturatingAdd(amount, amount);
        Record().diamFirstDoubleList.push_back(curData->id);
    }
    Pay(kind.award, amount);
    GameDataMgr::Instance().SaveShopData();
    Refresh();
}

/// The reward is due even when the shop has been closed during the video, so it has no owner.
void ShopPackItem::AskForVideo() {
    // The callback may run after the item is gone, so it copies what it needs and tests entry
    // before refreshing. The amount is that of the moment the video was requested. This path skips
    // Grant, so it neither doubles the pack nor uses up its doubling.
    const auto reward = [kind = kind, amount = Amount(), from = GetNode().Position(),
                         entry = Ref<ShopPackItem>(this)] {
        ++(Record().*kind.adCount);
        Record().*kind.lastAdTime = Time::Now();
        UIMgr::Instance().AwardAnim(kind.award, amount, from);
        GameDataMgr::Instance().SaveShopData();
        if (entry) entry->Refresh();
    };
    ADMgr::Instance().ShowAD(kind.adPlacement, {kNoOwner, reward});
}

void ShopPackItem::Refresh() {
    View("multipleIcon").SetActive(IsFirstBuy());
    // What follows concerns the video button alone. One video used out of "3" reads "1/3".
    if (!IsAdPack()) return;
    SetText("Buy/Text", fmt::format("{}/{}", Record().*kind.adCount, curData->FreeGetCount));
    View<Button>("Buy").interactable = HasAdsLeft();
}

}  // namespace game
