/*
 * Shows one membership card and grants it, both when it is first taken and at each daily
 * collection. Init reads the row into rewards and picks the look: open, held, or closed because
 * the other card is held. Buy2 leads through Take to Grant, which pays, restarts the period, saves
 * and reports. The saved ShopData decides what can be taken, so the button has to be redrawn after
 * a grant.
 */
#include "game/home/shop/ShopVIPItem.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/framework/buying/RefusalAnswers.h"
#include "game/framework/windows/Window.h"
#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AttributionEvent.h"

namespace game {

namespace {

/// The picture that says which grade of car the first grant brings.
std::string CaptionPicture(char grade) {
    // Each language other than Chinese gets the picture with the English caption.
    return LanMgr::Language() == LanType::CN
               ? fmt::format("Sprite/SpriteIcon/027-商城/首次开通奖励{}级车辆.png", grade)
               : fmt::format("Sprite/SpriteIcon/027-商城/Obtained{}-classcarforthefirsttime.png", grade);
}

}  // namespace

void ShopVIPItem::Init(const VipShopBuyConfig& row) {
    curData = &row;
    // The length in days identifies the card, so a row with a Time other than 7 or 30 throws here.
    // The money floors below depend on this lookup.
    card = &MembershipCard::Lasting(row.Time);
    firstReward = VipReward::Parse(row.FirstBuy);
    dailyReward = VipReward::Parse(row.DaysReword);
    // For a week card, 60 minutes at 100 a minute come to 6,000, which the floor lifts to 10,000.
    moneyNumber = std::max(IncomeOf(firstReward.money), card->firstMoneyFloor);
    dailyMoneyNumber = std::max(IncomeOf(dailyReward.money), card->dailyMoneyFloor);

    ShowRewards();
    AddButtonListener("buyBtn", &ShopVIPItem::Buy2);
    // Without a membership either card can be taken, so the button keeps its initial look.
    if (!Record().isVipState) return;
    if (Record().vipType == card->type) {
        ShowHeld();
    } else {
        CloseBuy();
    }
}

void ShopVIPItem::ShowRewards() {
    const bool isMonth = card->type == VipType::MonthCard;
    View("bg1").SetActive(!isMonth);
    View("bg2").SetActive(isMonth);
    View("CarBase/Reward3").SetActive(isMonth);
    SetText("Title", LanMgr::GetStr(isMonth ? "30 Day" : "7 Day"));

    // The first reward must name a car of the handbook, even for a player who has already had that
    // reward.
    const auto& car = GameConfigDataBase::Require<CarHandbookConfig>(firstReward.carId);
    View<Image>("CarBase/CarIcon").sprite = GamePool::GetSprite(car.Picture());
    Image& caption = View<Image>("CarBase/Info");
    caption.sprite = GamePool::GetSprite(CaptionPicture(isMonth ? 'S' : 'A'));
    caption.SetNativeSize();
    Twinkle("CarBase/Star");
    ShowAmount("CarBase/Reward1/Text", moneyNumber);
    ShowAmount("CarBase/Reward2/Text", firstReward.diamonds);

    SetText("DailyRewardBg/RewordText", LanMgr::GetStr(isMonth ? "Daily collection,lasting for 30 days"
                                                               : "Daily collection,lasting for 7 days"));
    ShowAmount("DailyRewardBg/MoneyReword/MoneyCountText", dailyMoneyNumber);
    ShowAmount("DailyRewardBg/DiamReword/DiamRewordCount", dailyReward.diamonds);
}

void ShopVIPItem::ShowHeld() {
    // A held card stays visible all day, but its button works again only on a day without a grant,
    // while the card still runs.
    View<Button>("buyBtn").interactable = Record().CheckTimeIsGetReword();
    SetText("buyBtn/CutNum", LanMgr::GetStr("剩余{0}天", Record().GetDaysRemaining()));
    SetText("buyBtn/curPriceText", LanMgr::GetStr("领取奖励"));
    View("buyBtn/getreward").SetActive(true);
}

void ShopVIPItem::CloseBuy() {
    View<Button>("buyBtn").interactable = false;
    Text& label = View<Text>("buyBtn/curPriceText");
    label.color = Color::Hex(0x000000);
    label.outline = 0;
    View("buyBtn/unbuy").SetActive(true);
}

void ShopVIPItem::Buy2() {
    // The card may have ended while the shop stood open, and its greyed button says so.
    const Terms offer{.isOpen = Record().CanTake(card->type)};
    if (const auto why = Take(offer, [this] { Grant(); })) return ShowRefusal(*why, RefusalAnswers::Silent());

    // The grant has just set the collection time to now, so this greys the button until another
    // day.
    ShowHeld();
    EventMgr::Instance().DispatchEvent(EventName::UPDATA_SHOPVIPBUYSTATE, curData->id);
}

// The count goes up before the save, so that it is stored, and before ReportGrant, which sends the
// new number.
void ShopVIPItem::Grant() {
    PayGrant();
    Record().StartPeriod(card->type);
    ++(Record().*card->grants);
    GameDataMgr::Instance().SaveShopData();
    ReportGrant();
}

void ShopVIPItem::PayGrant() {
    // The exchange sets the flag and returns its old value: false on the first grant of this kind
    // of card, true from then on. The week card and the month card have separate flags, so each
    // can bring its car once.
    const bool isFirst = !std::exchange(Record().*card->wasTaken, true);
    if (isFirst) {
        HandbookUnLookInfo_UICtrl::GrantCar(firstReward.carId);
        SoundMgr::PlaySound(Sound::Button);
    }
    // The first reward replaces the daily one and is not added to it.
    Pay(AWARD_TYPE::DIAMOND, isFirst ? firstReward.diamonds : dailyReward.diamonds);
    Pay(AWARD_TYPE::MONEY, isFirst ? moneyNumber : dailyMoneyNumber);
}

// The third grant of a month card sends 3 under its own property, then 1 under that of the week
// card.
void ShopVIPItem::ReportGrant() {
    AnalyticsEvent::Set({{card->userProperty, Record().*card->grants}});
    AttributionEvent::Instance().TrackEventNew(card->milestone);
    // To the backend a month member is a week member too.
    if (card->type == VipType::MonthCard)
        AnalyticsEvent::Set({{MembershipCard::Of(VipType::WeekCard).userProperty, 1}});
}

}  // namespace game
