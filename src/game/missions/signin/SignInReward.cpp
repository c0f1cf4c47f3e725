/*
 * Turns one LoginConfig row into a reward that can be shown and paid. The constructor reads kind
 * and number, and the texts, the icon and the payment each switch on that kind. Claim is the way
 * to the payment: it marks the day in LoginData first, then grants, then tells the login tips and
 * analytics.
 */
#include "game/missions/signin/SignInReward.h"

#include "game/data/GameDataMgr.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/framework/rewards/PayAward.h"
#include "game/framework/text/Figures.h"
#include "game/framework/windows/HomeScreen.h"
#include "game/framework/windows/Window.h"
#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"
#include "game/missions/records/LoginData.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {

namespace {

// Multiplies as double, so a large income cannot overflow the integer before Saturate makes it one
// again: 500 a minute for 30 minutes gives 15000.
std::int64_t IncomeOf(int minutes) {
    const std::int64_t perMinute = GameDataMgr::Instance().workshopData->GetOfflineAverage();
    return Saturate(static_cast<double>(perMinute) * minutes);
}

void GrantCar(int carId) {
    // The same id is looked up in AutoGuideConfig for the name and picture and in
    // CarHandbookConfig for the grade, so a car reward needs a row in both.
    HandbookUnLookInfo_UICtrl::GrantCar(carId);
    const std::string& grade = GameConfigDataBase::Require<CarHandbookConfig>(carId).Grade;
    GameDataMgr::Instance().taskScheduleData->CheckFinish(TASK_TYPE::huodecheliang, "", grade);
}

}  // namespace

SignInReward::SignInReward(int dayIndex) : dayIndex(dayIndex) {
    // Rows are keyed from 1, so dayIndex 0 reads row 1. Without a row the defaults in the header
    // stay.
    if (const auto* row = GameConfigDataBase::GetConfigData<LoginConfig>(dayIndex + 1)) {
        kind = static_cast<Kind>(row->RewardType);
        number = row->RewardNum;
    }
}

std::string SignInReward::Text() const {
    switch (kind) {
        case Kind::Money: return fmt::format("+{}", number);
        case Kind::MoneyMinutes:
        case Kind::PopularityMinutes: return Figures::SignedMinutes('+', number);
        case Kind::Diamonds: return "+" + GameUtils::NumToStr(number);
        case Kind::Car: return LanMgr::GetStr(GameConfigDataBase::Require<AutoGuideConfig>(number).Name);
    }
    return {};
}

std::string SignInReward::Icon() const {
    switch (kind) {
        case Kind::Money:
        case Kind::MoneyMinutes: return "SpriteNew/7DaysSign/GoldSmall_1.png";
        case Kind::Diamonds: return "SpriteNew/7DaysSign/Diamond.png";
        case Kind::PopularityMinutes: return "SpriteNew/7DaysSign/Light.png";
        case Kind::Car:
            return "SpriteNew/IconCar/" + GameConfigDataBase::Require<AutoGuideConfig>(number).PicName +
                   ".png";
    }
    return {};
}

bool SignInReward::Claim(Vec3 from) const {
    LoginData& login = *GameDataMgr::Instance().loginData;
    if (login.getDays.at(dayIndex)) return false;
    // Marked before anything is paid, so a second call for the same day stops at the check above.
    login.OnGet(dayIndex);
    HomeScreen::CloseLoginRewardTip(false);

    const AnalyticsEvent::Awards awards = Grant(from);
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_LOGIN_TIPS);
    AnalyticsEvent::event_LoginDays(dayIndex + 1, awards);
    return true;
}

AnalyticsEvent::Awards SignInReward::Grant(Vec3 from) const {
    switch (kind) {
        case Kind::Money: return {PayAward(AWARD_TYPE::MONEY, number, from)};
        case Kind::MoneyMinutes: return {PayAward(AWARD_TYPE::MONEY, IncomeOf(number), from)};
        case Kind::Diamonds: return {PayAward(AWARD_TYPE::DIAMOND, number, from)};
        case Kind::PopularityMinutes: return {PayAward(AWARD_TYPE::POPULARITY, IncomeOf(number), from)};
        case Kind::Car: GrantCar(number); return {{"CAR", number}};
    }
    // Reached when RewardType matches no Kind: the awards reported are empty.
    return {};
}

}  // namespace game
