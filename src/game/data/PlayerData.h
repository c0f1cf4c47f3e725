#pragma once

#include <boost/describe.hpp>
#include <map>

#include "game/framework/money/BigNumber.h"
#include "game/home/rating/EvaluationData.h"
#include "game/tutorial/GuideData.h"
#include "game/usedcar/orders/UsedCarTargetData.h"

namespace game {

/// A membership card.
struct PlayerVipData {
    std::int64_t activeTime = 0;  ///< A time stamp; 0 when it was never activated.
    std::vector<int> isGetList;   ///< The days whose reward has been taken, counted by the days left.

    /// 29 on the day of activation and 0 on the last day; negative while the card does not run.
    int RemianDay() const;
};
BOOST_DESCRIBE_STRUCT(PlayerVipData, (), (activeTime, isGetList))

/// The main saved record. Its 64-bit times are time stamps of `GameUtils::CurTimeLong`.
struct PlayerData {
    PlayerData();

    int gameStage = 1;
    bool isRacingSkill = false;
    int gameTimeNum = 0;                 ///< Seconds of play.
    DateTime lastOffTime = Time::Now();  ///< The last full save; absences count from it.
    bool isSound = true;
    bool isMusic = true;
    int racingFailNum = 0;
    std::vector<int> racingCarUnlockIndex{0, 1};
    std::vector<int> diamondLevelIndex;  ///< For each diamond upgrade, its position in `DiamondConfig`.
    int CurRacingCityId = 1;
    std::vector<bool> autoguideIsShow;  ///< For each car, whether its new-car tip was shown.
    DateTime huntTime = Time::Now();    ///< When the treasure hunt opens again.
    GuideData guideData;

    // When each ad bonus ends; the earliest date-time when it is not running
    DateTime adTeamTime;
    DateTime adTestworkTime;
    DateTime adDoubleTime;
    DateTime adSelfdrivingTime;

    std::vector<int> completedUseCarTask;
    std::vector<std::shared_ptr<UsedCarTargetData>> usedCarDailyTask;
    std::vector<std::shared_ptr<UsedCarTargetData>> usedCarVIPTask;
    std::int64_t refreshUsedCarDailyTime = 0;
    std::vector<int> allUnlockSkills{1};  ///< See `SkillCode`.

    PlayerVipData vipGoldData;
    PlayerVipData platinumData;
    std::map<std::string, std::int64_t> dicDiamondShopTimes;  ///< Cooldowns by pack id.
    bool IsRewardShopBuyFree = false;
    std::int64_t lastRewardShopFreeTime = 0;  ///< Midnight of the day the free gift was taken.

    std::int64_t racingTime = 0;  ///< When the races refill.
    std::int64_t racingNum = 5;   ///< Races left.
    std::optional<std::string> racingtimerID;
    int racingWin = 0;
    int racingLose = 0;

    bool isAutoGetMoney = false;  ///< Income skips the workers' pockets.
    EvaluationData evaluationData;

    // Counters that go out with analytics events
    int event_ad_accelerate_times = 0;
    int event_ad_money_times = 0;
    int event_ad_investor_times = 0;
    int event_ad_AD_times = 0;
    int event_Lucky_turntable_click_times = 0;
    int event_Lucky_turntable_Watch_times = 0;
    int event_DiamondMarket_Purchase_Times = 0;
    int event_DiamondMarket_Purchase_success_times = 0;

    // Membership
    bool Isplatinum() const;
    /// An income with the bonus of the best running card.
    BigNumber IsVipGold(const BigNumber& money) const;
    std::int64_t IsVipGold(std::int64_t amount) const;
    /// A price as a member pays it, which is in full.
    BigNumber IsPlatinum(const BigNumber& money) const { return money; }

    /// Fulfils the first accepted used-car task that this deal matches, VIP tasks first.
    void UpdateTaskData(int stage, int carIndex);

    // Analytics
    static void event_Racing_Atlas(const std::vector<int>& ids);
    static void oder_GoldCard_reward(bool isSuc);
    static void oder_PlatnumCard_reward(bool isSuc);
    static void event_Match(int carId);
    static void event_number_Resurrection(bool istrue);
    static void event_number_WinGame(int times, int ranking, int carId);
    static void event_number_LoseGame(int times, int ranking, int carId);
    static void event_carlevelup(int times, int level, const std::string& carId);
    static void car_maintenance(std::int64_t cost, int before, const std::string& carId);
    static void event_RacingDoubleReward(int id, std::int64_t number);
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (gameStage, isRacingSkill, gameTimeNum, lastOffTime, isSound, isMusic, racingFailNum,
                       racingCarUnlockIndex, diamondLevelIndex, CurRacingCityId, autoguideIsShow, huntTime,
                       guideData, adTeamTime, adTestworkTime, adDoubleTime, adSelfdrivingTime,
                       completedUseCarTask, usedCarDailyTask, usedCarVIPTask, refreshUsedCarDailyTime,
                       allUnlockSkills, vipGoldData, platinumData, dicDiamondShopTimes, IsRewardShopBuyFree,
                       lastRewardShopFreeTime, racingTime, racingNum, racingtimerID, racingWin, racingLose,
                       isAutoGetMoney, evaluationData, event_ad_accelerate_times, event_ad_money_times,
                       event_ad_investor_times, event_ad_AD_times, event_Lucky_turntable_click_times,
                       event_Lucky_turntable_Watch_times, event_DiamondMarket_Purchase_Times,
                       event_DiamondMarket_Purchase_success_times))

}  // namespace game
