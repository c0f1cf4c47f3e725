/*
 * Runs the list of buy slots, in which a slot is locked, offers a car or waits for its next offer.
 * AutomarketBuy_UICtrl builds one BuyItem per market slot, and each row shares its slot data with
 * the market, so changes made in a row or in the window's boxes land in the same object. Refresh
 * picks the view from the slot's state, and afterwards Tick moves the row between offer and wait
 * as time runs out. Rows open and close the window's boxes through events, while payments go
 * through Take, whose refusal leaves the row as it is shown.
 */
#include "game/usedcar/market/AutomarketBuy_UICtrl.h"

#include <cmath>

#include "game/data/GameDataMgr.h"
#include "game/data/MissionReports.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/buying/Offer.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/core/EngineExtension.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LangugeCHNConfig.h"
#include "game/framework/windows/Window.h"
#include "game/services/ads/ADMgr.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/market/CatalogueCar.h"

namespace game {

namespace {

constexpr Seconds kFadeTime = 0.2f;
constexpr Color kShortOfMoney = Color::Hex(0xE84C3D);
constexpr Color kUnmet = Color::Hex(0xE84C3D);
constexpr Color kMet = Color::Hex(0x24994f);

using STATE = UsedCarItemData::STATE;

AutomarketData& Market() {
    return *GameDataMgr::Instance().automarketData;
}

// Gives null when the table has no group for buy slots or the slot lies outside its rows; with 6
// rows, slot 6 already gives null. NeedMoney and Recovery then fall back to "0" and 0, so such a
// slot asks for neither money nor cars.
const UsedCarConfig* SlotRow(int slot) {
    const auto& groups = GameDataMgr::Instance().usedCarConfig;
    const auto found = groups.find(UsedCarConfig::kBuySlot);
    if (found == groups.end() || slot < 0 || slot >= std::ssize(found->second)) return nullptr;
    return found->second[slot];
}

// May be null, so callers check the result before reading a name or description; PictureOf accepts
// null itself.
const AutoGuideConfig* CarOf(const UsedCarItemData& slot) {
    return CatalogueCar(slot.carIndex);
}

AssetPtr<Sprite> PictureOf(const AutoGuideConfig* car) {
    return car != nullptr ? GamePool::GetSprite(CarPicturePath(*car)) : nullptr;
}

// Rounds up and stops at zero: 0.2 seconds left shows as 1, and 0 appears only once the time is
// really over. Tick relies on this when it ends the countdown at 0.
std::int64_t SecondsLeft(DateTime from, int length) {
    const double left = (from.AddSeconds(length) - Time::Now()).TotalSeconds();
    return static_cast<std::int64_t>(std::ceil(std::max(left, 0.0)));
}

}  // namespace

// A buy slot

void BuyItem::OnCreate() {
    AutomarketItem_Base::OnCreate();
    Bind(buyGroup, "Buy");
    Bind(countdownGroup, "Countdown");
    Bind(unlockGroup, "Unlock");
    AddButtonListener("Buy/Button", &BuyItem::OnBuy);
    AddButtonListener("Countdown/Button", &BuyItem::OnAD);
    // The index is read at the tap and not at binding, so the event carries the slot that Init has
    // set.
    AddButtonListener("Buy/cancelBtn",
                      [this] { EventMgr::Instance().DispatchEvent(EventName::GIVEUPCARLIST, index); });
    AddButtonListener("Unlock/Button", &BuyItem::OnUnlock);
    Listen(EventName::UPDATE_MONEY, &BuyItem::OnMoneyOrPopularity);
    Listen(EventName::UPDATE_POPULARITY, &BuyItem::OnMoneyOrPopularity);
}

void BuyItem::Init(int slot, AutomarketBuy_UICtrl& owner) {
    index = slot;
    window = owner;
    itemData = Market().buyItemDatas.at(slot);
    Refresh();
}

std::string BuyItem::NeedMoney() const {
    const UsedCarConfig* row = SlotRow(index);
    return row != nullptr ? row->needMoney : "0";
}

int BuyItem::Recovery() const {
    const UsedCarConfig* row = SlotRow(index);
    return row != nullptr ? row->recovery : 0;
}

void BuyItem::Refresh() {
    // Both flags are cleared before the state is read, so Tick can't go on with a timer of the
    // previous view. A locked slot leaves them cleared and has no timer at all.
    isBuyUpdate = false;
    isCountdownUpdate = false;
    const STATE state = itemData->state;
    for (Node* group : {&*buyGroup, &*countdownGroup, &*unlockGroup}) Tween(*group, false);
    if (state == STATE::LOCKED) {
        Tween(*unlockGroup, true);
        ShowLocked();
    } else if (state == STATE::EMPTY) {
        Tween(*countdownGroup, true);
        StartCountdown();
    } else {
        Tween(*buyGroup, true);
        ShowOffer();
    }
}

// Money and popularity only affect how the locked view looks, so slots in other states ignore the
// events.
void BuyItem::OnMoneyOrPopularity() {
    if (itemData->state == STATE::LOCKED) ShowLocked();
}

void BuyItem::ShowLocked() {
    const int recovery = Recovery();
    const std::int64_t bought = Market().recycleCarNum;
    const bool isMet = bought >= recovery;
    Text& progress = View<Text>("Unlock/Need/Text");
    // The count is capped at the requirement: 13 cars bought for a need of 10 reads 10/10, while 4
    // reads 4/10 in the unmet colour.
    progress.text = fmt::format("{}/{}", std::min<std::int64_t>(bought, recovery), recovery);
    progress.color = isMet ? kMet : kUnmet;

    canMoney = GameUtils::Compare(GameDataMgr::Instance().Money(), NeedMoney());
    Text& price = View<Text>("Unlock/Button/NeedText");
    price.text = GameUtils::StrToStr(NeedMoney());
    price.color = canMoney ? Color() : kShortOfMoney;
    // Grey is only a look and the button still takes taps, so OnUnlock tests the conditions again.
    View<Image>("Unlock/Button").sprite =
        GamePool::GetSprite(isMet && canMoney ? "Sprite/New/ButtonGreen.png" : "Sprite/New/ButtonGrey.png");
}

void BuyItem::OnUnlock() {
    // A tap that arrives when the slot is no longer locked, for instance while the group fades
    // out, must not reach the payment.
    if (itemData->state != STATE::LOCKED) return;
    if (Market().recycleCarNum < Recovery()) {
        UIMgr::Instance().ShowTips(LanMgr::GetStr("解锁条件不足"));
        SoundMgr::PlaySound(Sound::NotUnlocked);
        return;
    }
    const BigNumber price = GameDataMgr::Instance().playerData->IsPlatinum(GameUtils::StrToList(NeedMoney()));
    // Unlocking and saving are handed to Take as one step with the price. A returned reason is
    // shown to the player and ends the method before any fade starts.
    const auto why = Take(Terms{.prices = {Price::Money(price)}}, [this] {
        itemData->UnlockBuyModel();
        GameDataMgr::Instance().SaveAutomarketData();
    });
    if (why) return ShowRefusal(*why);

    Tween(*unlockGroup, false,
          {this,
           [this] {
               Tween(*buyGroup, true, {}, kFadeTime);
               ShowOffer();
           }},
          kFadeTime);
    SoundMgr::PlaySound(Sound::Unlock01);
}

void BuyItem::ShowOffer() {
    const AutoGuideConfig* car = CarOf(*itemData);
    const bool isDealer = itemData->buylistType == 1;
    View("Buy/desTxt1").SetActive(!isDealer);
    View("Buy/desTxt2").SetActive(isDealer);
    SetText("Buy/NameText", LanMgr::GetStr(LangugeCHNConfig::Get(isDealer ? "carBoss" : "specialExpress")));
    SetText("Buy/desTxt2/Text", LanMgr::GetStr(LangugeCHNConfig::Get("manyUseCar")));
    // An emptied slot has no car: it shows none and cannot be bought.
    SetText("Buy/desTxt1/carName", car != nullptr ? LanMgr::GetStr(car->Name) : "");
    Image& picture = View<Image>("Buy/Icon/Image");
    picture.sprite = PictureOf(car);
    picture.SetEnabled(car != nullptr || isDealer);
    View<Button>("Buy/Button").interactable = car != nullptr || isDealer;
    // No remaining time is negative, so -1 never matches and the next Tick is sure to write the
    // text.
    shownSeconds = -1;
    isBuyUpdate = true;
}

void BuyItem::StartCountdown() {
    shownSeconds = -1;
    isCountdownUpdate = true;
}

// The text is rebuilt only when the whole second changes, although Tick asks far more often. The
// caller owns the remembered value; offer and countdown share shownSeconds, which is reset
// whenever either starts.
void BuyItem::ShowSeconds(std::int64_t left, Text& text, std::int64_t& shown) {
    if (left == shown) return;
    shown = left;
    text.text = EngineExtension::ToTimeMMSS(left);
}

// At most one timer runs. During the fades between offer and countdown both flags are off, so
// nothing here fires twice for the same expiry.
void BuyItem::Tick() {
    if (isBuyUpdate) {
        const double left =
            (itemData->updateTime.AddSeconds(UsedCarItemData::kOfferSeconds) - Time::Now()).TotalSeconds();
        // The bar uses the unrounded time and so moves smoothly between seconds: half of
        // kOfferSeconds left fills 0.5, and an overdue offer is clamped to 0.
        View<Image>("Buy/Time/Progress/Bar").fillAmount =
            static_cast<float>(std::clamp(left / UsedCarItemData::kOfferSeconds, 0.0, 1.0));
        ShowSeconds(SecondsLeft(itemData->updateTime, UsedCarItemData::kOfferSeconds),
                    View<Text>("Buy/Time/Progress/Text"), shownSeconds);
        if (left <= 0) EndOffer();
    } else if (isCountdownUpdate) {
        const std::int64_t left = SecondsLeft(itemData->updateTime, UsedCarItemData::kCycleSeconds);
        ShowSeconds(left, View<Text>("Countdown/Time/Text"), shownSeconds);
        if (left <= 0) NextOffer();
    }
}

void BuyItem::EndOffer() {
    // Must be off before the fade begins, since the time left stays at or below zero and Tick
    // would otherwise end the offer again.
    isBuyUpdate = false;
    itemData->ChangeEmptyData();
    View<Button>("Buy/Button").interactable = false;
    // The list window answers by hiding its detail box, so the box does not stay open on an offer
    // that has ended.
    EventMgr::Instance().DispatchEvent(EventName::CLOSE_BUYDETAIL);
    ToCountdown();
}

// The countdown starts only after the offer has faded out. Callers clear isBuyUpdate first,
// because Tick tests that flag before the countdown's.
void BuyItem::ToCountdown() {
    Tween(*buyGroup, false,
          {this,
           [this] {
               StartCountdown();
               Tween(*countdownGroup, true, {}, kFadeTime);
           }},
          kFadeTime);
}

void BuyItem::NextOffer() {
    if (itemData->state == STATE::LOCKED) return;
    isCountdownUpdate = false;
    Tween(*countdownGroup, false,
          {this,
           [this] {
               // New data has to be in place before ShowOffer, which reads the car and the kind of
               // offer from itemData. The group fades in last, already filled.
               itemData->ResetData();
               ShowOffer();
               Tween(*buyGroup, true, {}, kFadeTime);
           }},
          kFadeTime);
}

void BuyItem::OnAD() {
    ADMgr::Instance().ShowAD(ADMgr::EmptyAdPositon, {this, [this] {
                                                         // The wait may have ended by itself before the
                                                         // video's callback arrives. Then the flag is off and
                                                         // the running offer is not replaced by another.
                                                         if (isCountdownUpdate) NextOffer();
                                                     }});
}

// Takes no money: it only asks the window to open the detail box for this slot, and a full
// warehouse stops it before that.
void BuyItem::OnBuy() {
    if (Market().IsFull()) {
        return UIMgr::Instance().ShowTips(LanMgr::GetStr(LangugeCHNConfig::Get("warehouseMax")));
    }
    EventMgr::Instance().DispatchEvent(EventName::SHOW_BUYDETAIL, index);
}

void BuyItem::Buy() {
    GameDataMgr& data = GameDataMgr::Instance();
    const BigNumber price = data.playerData->IsPlatinum(GameUtils::NumToList(itemData->buyMoney));
    // The day's count, the day's spending and the slot change together and are then saved.
    // Spending grows by the price actually asked, not by the raw buyMoney. The callback refers to
    // locals of this method, so it has to run before Buy returns.
    const auto why = Take(Terms{.prices = {Price::Money(price)}}, [&] {
        AutomarketData& market = Market();
        ++market.todayBuyNum;
        market.todayUsedMoney = GameUtils::Add(market.todayUsedMoney, price);
        itemData->OnBuy();
        data.SaveAutomarketData();
    });
    if (why) return ShowRefusal(*why);

    // Stops the offer's timer, which could otherwise run out during the fade and call EndOffer on
    // a slot just bought.
    isBuyUpdate = false;
    ToCountdown();
    MissionReports::Instance().AddMissions({"25", "56"});
}

// The list

void AutomarketBuy_UICtrl::OnCreate() {
    AutomarketUI_Base::OnCreate();
    AddEvent();
    titleText->text = LanMgr::GetStr("收购二手车");
    numTitleText->text = LanMgr::GetStr("今日回收");
    moneyTitleText->text = LanMgr::GetStr("今日消耗");
    const AutomarketData& market = Market();
    numText->text = std::to_string(market.todayBuyNum);
    moneyText->text = GameUtils::ListToStr(market.todayUsedMoney);
    // Rows are added in slot order, so a position in buyItems equals the slot number. OnGiveUp and
    // ShowBuyTips index the rows on that basis.
    for (int i = 0; i < std::ssize(market.buyItemDatas); ++i) {
        BuyItem& row =
            ResMgr::Instantiate("GUINew/AutomarketItem/BuyItem.prefab", scrollContent).Add<BuyItem>();
        row.Init(i, *this);
        buyItems.emplace_back(row);
    }
}

void AutomarketBuy_UICtrl::AddEvent() {
    AutomarketUI_Base::AddEvent();
    Listen(EventName::SHOW_BUYDETAIL, &AutomarketBuy_UICtrl::ShowBuyDetail);
    Listen(EventName::CLOSE_BUYDETAIL, &AutomarketBuy_UICtrl::HideBuyDetail);
    Listen(EventName::GIVEUPCARLIST, &AutomarketBuy_UICtrl::ShowGiveUp);
    AddButtonListener("Content/orderDetailTips/Content/closeBtn", &AutomarketBuy_UICtrl::HideBuyDetail);
    AddButtonListener("Content/orderDetailTips/Content/cancelBtn", &AutomarketBuy_UICtrl::HideBuyDetail);
    AddButtonListener("Content/orderDetailTips/Content/sureBtn", &AutomarketBuy_UICtrl::OnSure);
    AddButtonListener("Content/TipsChooseUI/Content/CancelButton",
                      [this] { giveUpListTips->SetActive(false); });
    AddButtonListener("Content/TipsChooseUI/Content/OkButton", &AutomarketBuy_UICtrl::OnGiveUp);
}

// Remembers the slot and its data for OnSure, which receives no argument. A dealer's offer gets a
// fixed title, others one with the car's name, left empty if there is no car.
void AutomarketBuy_UICtrl::ShowBuyDetail(int slot) {
    handleIndex = slot;
    itemData = Market().buyItemDatas.at(slot);
    const AutoGuideConfig* car = CarOf(*itemData);
    const bool isDealer = itemData->buylistType == 1;
    const auto text = [](std::string_view key) { return LanMgr::GetStr(LangugeCHNConfig::Get(key)); };
    SetText("Content/orderDetailTips/Content/NameText", text(isDealer ? "carBoss" : "specialExpress"));
    SetText("Content/orderDetailTips/Content/Title",
            isDealer ? text("manyUseCar")
                     : LanMgr::GetStr(LangugeCHNConfig::Get("useCarSale"),
                                      car != nullptr ? LanMgr::GetStr(car->Name) : ""));
    SetText("Content/orderDetailTips/Content/Desc", text(isDealer ? "fansCarInMark" : "gobroke"));
    View<Image>("Content/orderDetailTips/Content/IconFrame/Icon").sprite = PictureOf(car);
    orderDetailTips->SetActive(true);
}

void AutomarketBuy_UICtrl::HideBuyDetail() {
    orderDetailTips->SetActive(false);
}

void AutomarketBuy_UICtrl::ShowGiveUp(int slot) {
    handleIndex = slot;
    itemData = Market().buyItemDatas.at(slot);
    giveUpListTips->SetActive(true);
}

// Does nothing further without a chosen slot, while the window is closing, or if the slot has no
// car. The scene receives carIndex + 1, so index 4 is entered as 5.
void AutomarketBuy_UICtrl::OnSure() {
    HideBuyDetail();
    if (!itemData || IsClosing()) return;
    const AutoGuideConfig* car = CarOf(*itemData);
    if (car == nullptr) return;
    // The check scene is entered with the catalogue id.
    GameMgr::Instance().EnterCheckUsedCar(
        {.carIndex = itemData->carIndex + 1, .buylistType = itemData->buylistType});
    itemData->OnBuy();
    SoundMgr::PlaySound(Sound::Button);
}

void AutomarketBuy_UICtrl::OnGiveUp() {
    // Ends the offer with the same call as a purchase, but without Take, so no payment is asked.
    // The row's Refresh must follow it to show the new state.
    if (itemData) itemData->OnBuy();
    if (handleIndex >= 0 && handleIndex < std::ssize(buyItems) && buyItems[handleIndex]) {
        buyItems[handleIndex]->Refresh();
    }
    giveUpListTips->SetActive(false);
}

void AutomarketBuy_UICtrl::OnInfo() {
    ShowInfo("收购二手车", {"二手车收购信息最大上限为6个。", "车辆会根据使用年限和故障降低本身的价值。",
                            "每天凌晨4点重置所有回收信息和二手车信息。"});
}

void AutomarketBuy_UICtrl::ShowBuyTips(int slot) {
    // An unknown slot or a row that is gone opens no box.
    if (slot < 0 || slot >= std::ssize(buyItems) || !buyItems[slot]) return;
    UIMgr::Instance().ShowUIViewNew<BuyOrderTips_UICtrl>("BuyOrderTipsUI").Init(*buyItems[slot]);
}

// The confirmation

void BuyOrderTips_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    AddButtonListener("Content/GiveupButton", [this] { Close(); });
    AddButtonListener("Content/BuyButton", [this] {
        if (item) item->Buy();
        Close();
        SoundMgr::PlaySound(Sound::Cash);
    });
}

void BuyOrderTips_UICtrl::Init(BuyItem& row) {
    // Keeps the row and not just its data, so that confirming runs BuyItem::Buy with its payment,
    // daily totals and fades.
    item = row;
    const AutoGuideConfig* car = CarOf(*row.itemData);
    SetText("Content/NameText", car != nullptr ? LanMgr::GetStr(car->Name) : "");
    SetText("Content/Desc", car != nullptr ? LanMgr::GetStr(car->Des) : "");
    View<Image>("Content/IconFrame/Icon").sprite = PictureOf(car);
    SetText("Content/Money/Num", GameUtils::NumToStr(row.itemData->buyMoney));
}

}  // namespace game
