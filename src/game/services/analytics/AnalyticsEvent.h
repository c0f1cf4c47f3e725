#pragma once

#include "engine/platform/Services.h"
#include "game/Prelude.h"

namespace game {

/// One reward in a report.
struct award_list {
    std::string get_item_id;  ///< The name of its kind, such as "MONEY".
    std::int64_t get_item_number = 0;
};

/// One car on offer in a report.
struct used_car_state {
    int recycling_car_type = 0;
    std::string recycling_car_evaluate;
};

/// Everything the game reports to the analytics service, one call each. Nothing is read back. Names and
/// keys are spelt as the backend knows them, irregular ones included.
namespace AnalyticsEvent {

using Text = std::string_view;
using Awards = std::vector<award_list>;
using Cars = std::vector<used_car_state>;

// The plain calls, for what has no function below: `Track("guide", {{"guide_id", id}})`
void Track(Text event, const Properties& properties = {});
void Set(const Properties& userProperties);

/// Attaches the device, the system and the version to every later event.
void SetSuperProperties();

// Tutorials, scenes and the workshop
void event_NoviceGuidance_Id(int guideId);
void event_UnlockScenes(int scenesId);
void event_Unlockshop(Text shopId);
void event_UnlockSpace(Text shopId, int parkingId, int builtCount);
void function_unlock(Text functionId);
void facility_build_speed_up(Text functionId, int costList, int speedUpTime);

// Side businesses
void event_showroom(int builtCount, int parkingId);
void showroom_award(int parkingId, int carId, const Awards& awards);
void event_Gas_level_up(int gasLevel);
void event_Supermarket_benefit(const Awards& awards);
void event_Supermarket_level_up(int supermarketLevel);
void set_list_before(Text name1, Text name2, Text name3, Text name4);
void set_list_after(Text name1, Text name2, Text name3, Text name4);
void exhibition_list_before(const std::vector<int>& carIds);
void exhibition_list_after(const std::vector<int>& carIds);

// Missions and rewards
void event_MainlineTask(Text taskId, const Awards& awards);
void event_ShengWangTask(int count, Text taskId, const Awards& awards);
void event_TiaoZhanTask(int count, Text taskId, const Awards& awards);
void DiamondAD_showcard(int levelId, int cardAwardId, const Awards& awards);
void event_Lucky_turntable_Watch(int watchTimes, Text popularity, Text awardId);
void event_Lucky_turntable(int clickTimes);
void event_Achievement_Atlas(int achievementId, const std::vector<std::string>& unlocked);
void event_LoginDays(int dayNum, const Awards& awards);
void event_TaskFinish(Text taskId, Text taskType);
void event_TaskReward(Text taskId, Text taskType, const Awards& awards);
void luck_turntable(Text rewards, Text clickType);

// Currencies and the shop
void event_DiamondMarket(int propertyId, int propertyLevel, bool isSuccess, int purchaseTimes,
                         int purchaseSuccess);
void item(Text itemId, Text reason, Text type, Text amount, Text before, Text after);
void diamond_flow(Text reason, Text type, Text amount, Text before, Text after);
void exp_flow(Text reason, Text type, Text amount, Text before, Text after);

// Ads and start-up
void event_adshow(int adId);
/// How often each of the four ad offers has paid out.
void event_AD(int investor, int accelerate, int money, int selfDriving);
/// How a request for a rewarded video ended.
void event_AD(Text placement, bool requested, bool shown, bool rewarded);
void ad_reward_fail(Text failReason);
/// Says whether this is the first start on this device, and remembers that there was one.
void account_login();
void ad_mediation_init(bool initResult);

// Buying used cars
void event_trading_in();
void event_recycling_click();
void event_recycling_success();
void event_recycling_quit(bool warehouseIsFull);
void event_recycling_exit(bool warehouseIsFull);
void event_recycling_reward(Text recyclingRewardMoney);
void event_recycling_in(const Cars& cars);
void event_recycling_check(int carType, Text evaluation, Text buyPrice, Text carFault1, Text carFault2,
                           Text carFault3, int carYear);
void event_recycling_adchange(const Cars& cars);
void event_recycling_giveup();
void event_warehouse_in();
void event_warehouse_unlock(int position, Text price);
void map_recycling(Text taskId, bool accepted);
void map_recycling_finish(Text taskId, Text rewardList);
void Identify_Car_task(Text carId, Text currentPrice, bool accepted);
void Identify_Car_task_finish(Text taskId, Text carId, Text currentPrice, Text originalPrice,
                              Text valueForMoney);

// Selling used cars
void event_usedcar_in();
void event_usedcar_shelves(int shelvesCarType, Text shelvesCarMoney);
void event_usedcarparking_unlock(int slot, Text price);
void event_usedcar_pricemodify(int carType, int before, int after);
void event_usercar_sellin();
void event_sell_in(int sellCarType, Text buyPrice, Text sellCarMoney, int faultNumber, int carYear);
void event_sell_talk(int sellNpcState, Text sellNpcMoney);
void event_sell_successful(int sellCarId, Text sellMoney, Text buyMoney, Text sellSuccessfulMoney,
                           Text sellRewardMoney);
void event_sell_over(int sellCarId, Text sellMoney, Text buyMoney, Text lastOffer);
void event_sell_out(bool sellState, Text sellRewardMoney);

// User properties that are set; those without an argument to the current time
void Play_Time_All(int value);
void Play_Time_One();
void Money_Current(Text value);
void Level(std::uint64_t value);
void Popularity(std::uint64_t value);
void Diamond(std::int64_t value);
void CarPart(std::int64_t value);
void RecyclingCarNums(int value);
void UsedCarActs(int value);
void GoldMember();
void PlatnumMeber();

// User properties that are added to; those without an argument gain 1
void total_login();
void Money_All(std::int64_t amount);
void Money_Car(std::int64_t amount);
void Money_04(std::int64_t amount);
void Money_Compoment(std::int64_t amount);
void Ad_Number();
void RecyclingCarNums();
void UsedCarActs();

// User properties that keep the time of their first report
void create_time();
void first_ad_time();

}  // namespace AnalyticsEvent

}  // namespace game
