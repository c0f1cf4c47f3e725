/*
 * Shows the warehouse with one row for each position in the table: locked with its price, empty,
 * or holding a car. The window builds the panel, the panel creates the rows once, and
 * RefreshWareHouseList gives each row its state from the market data. Car i of recycleCarDatas
 * stands in position i, so a row finds its car by its own index. OnUnlock changes and saves the
 * market data, then turns the row to its empty look.
 */
#include "game/usedcar/market/RecycleWareHouseUI_UICtrl.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/buying/Offer.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/text/LangugeCHNConfig.h"
#include "game/framework/windows/Window.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/usedcar/market/AutomarketBuy_UICtrl.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/CatalogueCar.h"
#include "game/usedcar/market/GroupFade.h"

namespace game {

namespace {

constexpr Color kShortOfMoney = Color::Hex(0xE84C3D);

AutomarketData& Market() {
    return *GameDataMgr::Instance().automarketData;
}

const Rows<UsedCarConfig>& Positions() {
    // Lets the function return a reference even when the table has no such group; the panel then
    // gets no rows.
    static const Rows<UsedCarConfig> none;
    const auto& groups = GameDataMgr::Instance().usedCarConfig;
    const auto found = groups.find(UsedCarConfig::kWarehousePosition);
    return found != groups.end() ? found->second : none;
}

bool IsOpen(int position) {
    return std::ranges::find(Market().recycleCarUnlockPos, position) != Market().recycleCarUnlockPos.end();
}

}  // namespace

// One position

void RecycleWareHouseItem::OnCreate() {
    UICtrl::OnCreate();
    Bind(sellItem, "Sell");
    Bind(emptyItem, "Empty");
    Bind(unlockItem, "Unlock");
    Bind(carNameTxt, "Sell/NameText");
    Bind(newPriceTxt, "Sell/Price/Text");
    Bind(faultTxt, "Sell/Fault/Text");
    Bind(carIcon, "Sell/Icon/Image");
    Bind(stateTxt, "Sell/stateTxt");
    Bind(sellPriceTxt, "Sell/sellPrice/Text");
    Bind(needMoneyTxt, "Unlock/Button/NeedText");
    unlockBtn = View("Unlock/Button").Get<Button>();
    // Only a locked position follows the money, and only as long as the window shows it.
    Listen(EventName::UPDATE_MONEY, &RecycleWareHouseItem::OnMoney);
}

void RecycleWareHouseItem::InitUI(int position) {
    index = position;
    if (unlockBtn) AddButtonListener(*unlockBtn, &RecycleWareHouseItem::OnUnlock);
}

std::string RecycleWareHouseItem::NeedMoney() const {
    const auto& rows = Positions();
    return index < std::ssize(rows) ? rows[index]->needMoney : "0";
}

void RecycleWareHouseItem::RefreshUI(int position) {
    index = position;
    const AutomarketData& market = Market();
    const bool open = IsOpen(index);
    // With positions 0 and 1 open and one car in the list, position 0 holds it, 1 is empty and 2
    // is locked.
    const bool holdsCar = open && index < std::ssize(market.recycleCarDatas);
    sellItem->SetActive(holdsCar);
    emptyItem->SetActive(open && !holdsCar);
    unlockItem->SetActive(!open);
    followsMoney = !open;
    // Null for a locked or empty position, so a refreshed row lets go of the car it showed before.
    itemData = holdsCar ? market.recycleCarDatas[index] : nullptr;

    if (!open) {
        needMoneyTxt->text = GameUtils::StrToStr(NeedMoney());
        UpdateUnlockButton();
    } else if (itemData) {
        ShowCar(*itemData);
    }
}

void RecycleWareHouseItem::ShowCar(const UseCarWareHouseData& car) {
    if (const AutoGuideConfig* row = CatalogueCar(car.carIndex)) {
        carNameTxt->text = LanMgr::GetStr(row->Name);
        carIcon->sprite = GamePool::GetSprite(CarPicturePath(*row));
    }
    newPriceTxt->text = GameUtils::NumToStr(car.recyclePrice);

    Node& priceBox = *sellPriceTxt->GetNode().Parent();
    Node& faultBox = *faultTxt->GetNode().Parent();
    const bool isReady = car.repairState == UseCarWareHouseData::RepairState::COMPLETE;
    // The boxes around the two texts are switched, not the texts, and in opposite ways, so price
    // and faults never show together.
    priceBox.SetActive(isReady);
    faultBox.SetActive(!isReady);
    if (isReady) {
        sellPriceTxt->text = GameUtils::NumToStr(car.sellMoney());
        stateTxt->text = LanMgr::GetStr("待出售");
        return;
    }
    stateTxt->text = LanMgr::GetStr(LangugeCHNConfig::Get("WaitHandel"));
    const std::vector<std::string> names = car.GetFaultName();
    if (names.empty()) return;
    std::string faults;
    for (const std::string& name : names) faults += LanMgr::GetStr(name) + " ";
    faultTxt->text = faults;
}

bool RecycleWareHouseItem::CanMoney() const {
    return GameUtils::Compare(GameDataMgr::Instance().Money(), NeedMoney());
}

void RecycleWareHouseItem::OnMoney() {
    // Every row listens to the money event; the open ones ignore it here.
    if (followsMoney) UpdateUnlockButton();
}

void RecycleWareHouseItem::UpdateUnlockButton() {
    if (!unlockBtn) return;
    const bool can = CanMoney();
    unlockBtn->GetNode().Get<Image>()->sprite =
        GamePool::GetSprite(can ? "Sprite/New/ButtonGreen.png" : "Sprite/New/ButtonGrey.png");
    // Colour and picture are only a hint, since the button is not disabled; the purchase itself is
    // decided by Take in OnUnlock.
    needMoneyTxt->color = can ? Color() : kShortOfMoney;
}

void RecycleWareHouseItem::OnUnlock() {
    // A second press must not charge again or add the position twice.
    if (IsOpen(index)) return;
    const BigNumber price = GameDataMgr::Instance().playerData->IsPlatinum(GameUtils::StrToList(NeedMoney()));
    // The position is added and saved as part of the purchase. A refusal returns below before
    // anything on the row changes.
    const auto why = Take(Terms{.prices = {Price::Money(price)}}, [this] {
        Market().recycleCarUnlockPos.push_back(index);
        GameDataMgr::Instance().SaveAutomarketData();
    });
    if (why) return ShowRefusal(*why);

    // From here on a money update must not repaint the button, which is about to fade out.
    followsMoney = false;
    unlockBtn->RemoveAllListeners();
    // The empty group starts to appear only when the unlock group has gone, so the two never
    // overlap.
    GroupFade(*unlockItem, false, {this, [this] { GroupFade(*emptyItem, true, {}, kFadeTime); }}, kFadeTime);
    SoundMgr::PlaySound(Sound::Unlock01);
    EventMgr::Instance().DispatchEvent(EventName::REFRESH_WAREHOUSEITEM);
    // Positions count from 0 here but from 1 in the report: index 2 is sent as 3.
    AnalyticsEvent::event_warehouse_unlock(index + 1, GameUtils::ListToDigits(price));
}

void RecycleWareHouseItem::RecycleCar() {
    UIMgr::Instance().ShowUIViewNew<AutomarketBuy_UICtrl>("AutomarketUI");
    // The warehouse window listens for this event and closes on it, so it goes out after the
    // buying window has been requested.
    EventMgr::Instance().DispatchEvent(EventName::PUTAWAYCARCLOSE);
}

// The panel

RecycleWareHouseUI::RecycleWareHouseUI(Node& panel) {
    wareHouseList = panel.At("wareHouseList/Viewport/Content");
    numText = panel.At<Text>("Top /Info/BuyNum/Text");
    moneyText = panel.At<Text>("Top /Info/MoneyNum/Text");
    for (int i = 0; i < std::ssize(Positions()); ++i) {
        auto& row = ResMgr::Instantiate("GUINew/AutomarketItem/WarehouseCarInfoItem.prefab", wareHouseList)
                        .Add<RecycleWareHouseItem>();
        // This only stores the index and connects the button; what the row shows comes with
        // RefreshUI.
        row.InitUI(i);
        wareHouseItems.emplace_back(row);
    }
    const AutomarketData& market = Market();
    // Both counters are read once, at construction; refreshing the list later leaves them as they
    // are.
    numText->text = std::to_string(market.todayBuyNum);
    moneyText->text = GameUtils::ListToStr(market.todayUsedMoney);
}

void RecycleWareHouseUI::RefreshWareHouseList() {
    for (int i = 0; i < std::ssize(wareHouseItems); ++i) wareHouseItems[i]->RefreshUI(i);
}

// The window

void RecycleWareHouseUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(objWareHouseUI, "Content/WareHouseUI");
    closeViewBtn = AddButtonListener("Content/CloseButton", [this] {
        Close();
        SoundMgr::PlaySound(Sound::Button);
    });
    // The rows must exist before the refresh that fills them.
    recycleWhUI = std::make_unique<RecycleWareHouseUI>(*objWareHouseUI);
    RefreshWareHouseUI();
    Listen(EventName::PUTAWAYCARCLOSE, &RecycleWareHouseUI_UICtrl::Close);
    AnalyticsEvent::event_warehouse_in();
}

void RecycleWareHouseUI_UICtrl::RefreshWareHouseUI() {
    recycleWhUI->RefreshWareHouseList();
}

}  // namespace game
