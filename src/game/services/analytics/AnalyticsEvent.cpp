/*
 * Translates game happenings into calls to the platform's analytics service. Events go through
 * `Track`, while properties of the user go through `Set`, `Add` or `SetOnce`, depending on whether
 * a value is replaced, summed or kept from its first report. `Entry` and `List` turn game
 * structures into JSON on the way. The quoted names are what the service receives, and several
 * differ from the C++ names, so renaming a function must leave its strings alone. Only
 * `account_login` keeps anything between runs.
 */
#include "game/services/analytics/AnalyticsEvent.h"

#include "engine/platform/Platform.h"

namespace game::AnalyticsEvent {
namespace {

// Looked up anew for each report and dereferenced unchecked, so the platform needs its analytics
// service before the first call.
AnalyticsService& Service() {
    return *Platform::Current().analytics;
}

void SetOnce(const Properties& userProperties) {
    Service().SetUserPropertiesOnce(userProperties);
}

// The values are increments, not totals. Passing a running total here would count the earlier
// amounts again.
void Add(const Properties& userProperties) {
    Service().AddToUserProperties(userProperties);
}

// The wall-clock time as text, taken when the report is made.
std::string Now() {
    return Time::Now().ToString();
}

// Lets `List` treat plain values like structures: numbers and strings convert to `Json` and pass
// through, while the overloads below take the structures.
Json Entry(Json value) {
    return value;
}

Json Entry(const award_list& award) {
    return Properties{{"get_item_id", award.get_item_id}, {"get_item_number", award.get_item_number}};
}

Json Entry(const used_car_state& car) {
    return Properties{{"recycling_car_type", car.recycling_car_type},
                      {"recycling_car_evaluate", car.recycling_car_evaluate}};
}

// Keeps the order of the items, and an empty vector gives an empty array. The ids 4 and 7 become
// `[4, 7]`, while awards become an array of objects. A new item type needs an `Entry` overload
// unless it converts to `Json`.
template <class T>
Json List(const std::vector<T>& items) {
    Json::Array list;
    for (const T& item : items) list.push_back(Entry(item));
    return list;
}

// The car goes out as an array with one object, so readers of `car_state` must take the first
// element. The selling and buying prices are both text, and swapping them would still compile.
Json CarState(int id, Text sellMoney, Text buyMoney) {
    const Properties car{
        {"sell_car_id", id}, {"sell_car_sellmoney", sellMoney}, {"sell_car_buymoney", buyMoney}};
    return Json::Array(1, Json(car));
}

}  // namespace

// The public way in for events without a function of their own, and the one through which the
// named events below pass. Calls with a name alone rely on the default argument in the
// declaration.
void Track(Text event, const Properties& properties) {
    Service().Track(event, properties);
}

// Replaces the value that the service holds, so it suits current states such as a balance, not
// sums.
void Set(const Properties& userProperties) {
    Service().SetUserProperties(userProperties);
}

void SetSuperProperties() {
    const Platform& platform = Platform::Current();
    // The id comes from the host application. If the host returns nothing, `value_or` supplies a
    // fallback and the other properties are still set.
    const std::string deviceId = platform.application->CallHost("GetID", {}).value_or("");
    Service().SetSuperProperties(
        {{"device_id", deviceId}, {"os", "Andriod"}, {"app_version", platform.version}});
}

// Tutorials, scenes and the workshop

void event_NoviceGuidance_Id(int guideId) {
    Track("event_NoviceGuidance_Id", {{"guide_id", guideId}});
}

void event_UnlockScenes(int scenesId) {
    Track("event_UnlockScenes", {{"scenes_id", scenesId}});
}

void event_Unlockshop(Text shopId) {
    Track("event_Unlockshop", {{"shop_id", shopId}});
}

void event_UnlockSpace(Text shopId, int parkingId, int builtCount) {
    // The key `UnlockParking_Number` carries `builtCount`, a count, whereas `ParkingId` names the
    // single space.
    Track("event_UnlockSpace",
          {{"shop_id", shopId}, {"ParkingId", parkingId}, {"UnlockParking_Number", builtCount}});
}

void function_unlock(Text functionId) {
    Track("function_unlock", {{"function_id", functionId}});
}

// `costList` is a single number in spite of its name and its key.
void facility_build_speed_up(Text functionId, int costList, int speedUpTime) {
    Track("facility_build_speed_up",
          {{"function_id", functionId}, {"cost_list", costList}, {"speed_up_time", speedUpTime}});
}

// Side businesses

void event_showroom(int builtCount, int parkingId) {
    Track("event_showroom", {{"unlock_showroomnumber", builtCount}, {"ParkingId", parkingId}});
}

void showroom_award(int parkingId, int carId, const Awards& awards) {
    Track("showroom_award", {{"ParkingId", parkingId}, {"CarId", carId}, {"award_list", List(awards)}});
}

void event_Gas_level_up(int gasLevel) {
    Track("event_Gas_level_up", {{"Gas_level", gasLevel}});
}

void event_Supermarket_benefit(const Awards& awards) {
    Track("event_Supermarket_benefit", {{"award_list", List(awards)}});
}

void event_Supermarket_level_up(int supermarketLevel) {
    Track("event_Supermarket_level_up", {{"Supermarket_level", supermarketLevel}});
}

// The four names have a key each instead of a list, so a caller with fewer must still pass text
// for the rest.
void set_list_before(Text name1, Text name2, Text name3, Text name4) {
    Track("set_list_before", {{"name1", name1}, {"name2", name2}, {"name3", name3}, {"name4", name4}});
}

void set_list_after(Text name1, Text name2, Text name3, Text name4) {
    Track("set_list_after", {{"name1", name1}, {"name2", name2}, {"name3", name3}, {"name4", name4}});
}

// Unlike `set_list_before`, this takes any number of entries, under one key.
void exhibition_list_before(const std::vector<int>& carIds) {
    Track("exhibition_list_before", {{"carIds", List(carIds)}});
}

void exhibition_list_after(const std::vector<int>& carIds) {
    Track("exhibition_list_after", {{"carIds", List(carIds)}});
}

// Missions and rewards

void event_MainlineTask(Text taskId, const Awards& awards) {
    Track("event_MainlineTask", {{"mainlinetask_id", taskId}, {"award_list", List(awards)}});
}

// The count comes before the id in the arguments. The two keys differ in capitals,
// `number_ShengWangtask` against `ShengWangTask_id`, and a query has to match each exactly.
void event_ShengWangTask(int count, Text taskId, const Awards& awards) {
    Track("event_ShengWangTask",
          {{"number_ShengWangtask", count}, {"ShengWangTask_id", taskId}, {"award_list", List(awards)}});
}

void event_TiaoZhanTask(int count, Text taskId, const Awards& awards) {
    Track("event_TiaoZhanTask",
          {{"number_TiaoZhantask", count}, {"TiaoZhanTask_id", taskId}, {"award_list", List(awards)}});
}

void DiamondAD_showcard(int levelId, int cardAwardId, const Awards& awards) {
    Track("DiamondAD_showcard",
          {{"level_id", levelId}, {"card_award_id", cardAwardId}, {"award_list", List(awards)}});
}

void event_Lucky_turntable_Watch(int watchTimes, Text popularity, Text awardId) {
    Track("event_Lucky_turntable_Watch",
          {{"Watch_Times", watchTimes}, {"Popularity", popularity}, {"award_id", awardId}});
}

void event_Lucky_turntable(int clickTimes) {
    Track("event_Lucky_turntable", {{"Click_Times", clickTimes}});
}

void event_Achievement_Atlas(int achievementId, const std::vector<std::string>& unlocked) {
    // The count is taken from the same vector as the list, so the two always agree: three unlocked
    // entries send the number 3.
    Track("event_Achievement_Atlas", {{"Achievement_id", achievementId},
                                      {"unlock_Achievement_list", List(unlocked)},
                                      {"UnlockAchievements_Number", unlocked.size()}});
}

void event_LoginDays(int dayNum, const Awards& awards) {
    // Reported as `seven_task`, with the awards under `reward_list` where most other events here
    // use `award_list`.
    Track("seven_task", {{"day_num", dayNum}, {"reward_list", List(awards)}});
}

void event_TaskFinish(Text taskId, Text taskType) {
    Track("task_finish", {{"task_id", taskId}, {"task_type", taskType}});
}

// The event is `task_award_get` and the awards are under `get_list`. Finishing a task is a
// separate report, `event_TaskFinish`.
void event_TaskReward(Text taskId, Text taskType, const Awards& awards) {
    Track("task_award_get", {{"task_id", taskId}, {"task_type", taskType}, {"get_list", List(awards)}});
}

// A different event from `event_Lucky_turntable`. The rewards arrive as finished text, not through
// `List`, and go out under `carIds`.
void luck_turntable(Text rewards, Text clickType) {
    Track("luck_turntable", {{"carIds", rewards}, {"click_type", clickType}});
}

// Currencies and the shop

void event_DiamondMarket(int propertyId, int propertyLevel, bool isSuccess, int purchaseTimes,
                         int purchaseSuccess) {
    // `is_success` is a boolean and `Purchase_success` an integer, so the two are not
    // interchangeable in a query.
    Track("event_DiamondMarket", {{"property_id", propertyId},
                                  {"property_level", propertyLevel},
                                  {"is_success", isSuccess},
                                  {"Purchase_Times", purchaseTimes},
                                  {"Purchase_success", purchaseSuccess}});
}

// All six arguments are text, so the compiler cannot catch a wrong order, and the reason comes
// second here but last in the event. An amount of "10" with "40" before and "50" after is sent as
// those strings, with no check that they add up.
void item(Text itemId, Text reason, Text type, Text amount, Text before, Text after) {
    Track("item", {{"item_id", itemId},
                   {"change_type", type},
                   {"change_num", amount},
                   {"change_before", before},
                   {"change_after", after},
                   {"change_reason", reason}});
}

// The same layout as `item` without an item id, so the arguments start with the reason.
void diamond_flow(Text reason, Text type, Text amount, Text before, Text after) {
    Track("diamond_flow", {{"change_reason", reason},
                           {"change_type", type},
                           {"change_num", amount},
                           {"change_before", before},
                           {"change_after", after}});
}

void exp_flow(Text reason, Text type, Text amount, Text before, Text after) {
    Track("exp_flow", {{"change_reason", reason},
                       {"change_type", type},
                       {"change_num", amount},
                       {"change_before", before},
                       {"change_after", after}});
}

// Ads and start-up

void event_adshow(int adId) {
    Track("event_adshow", {{"ad_id", adId}});
}

// Shares its name with the overload below but sends another event. The first argument tells them
// apart: a number selects this one. Investor comes first in the arguments, so `event_AD(1, 0, 0,
// 0)` sets `event_ad_investor` to 1 and the other three to 0.
void event_AD(int investor, int accelerate, int money, int selfDriving) {
    Track("event_AD", {{"event_ad_accelerate", accelerate},
                       {"event_ad_money", money},
                       {"event_ad_investor", investor},
                       {"event_ad_AD", selfDriving}});
}

// Sent as `ad_reward_click`. `ADMgr` passes three times true after an earned reward and three
// times false when no video was ready, so a video closed early gets no such event from it.
void event_AD(Text placement, bool requested, bool shown, bool rewarded) {
    Track("ad_reward_click", {{"ad_reward_pisition", placement},
                              {"ad_reward_request_result", requested},
                              {"ad_reward_show_result", shown},
                              {"ad_reward_given", rewarded}});
}

// `ADManager` passes on the reason that the video gave for failing to show.
void ad_reward_fail(Text failReason) {
    Track("ad_reward_fail", {{"fail_reason", failReason}});
}

void account_login() {
    KeyValueStore& preferences = *Platform::Current().preferences;
    // A missing entry and a stored "0" both mean a new account on this device.
    const bool isNew = preferences.Read("account_login").value_or("0") == "0";
    Track("account_login", {{"is_new", isNew}});
    // Written only after the read and the report, or the first login would count as a returning
    // one. The first run sends `is_new` as true, and later runs send false as long as the
    // preferences last.
    preferences.Write("account_login", "1");
}

void ad_mediation_init(bool initResult) {
    Track("ad_mediation_init", {{"init_result", initResult}});
}

// Buying used cars

void event_trading_in() {
    Track("event_trading_in");
}

void event_recycling_click() {
    Track("event_recycling_click");
}

void event_recycling_success() {
    Track("event_recycling_success");
}

void event_recycling_quit(bool warehouseIsFull) {
    Track("event_recycling_quit", {{"warehouse_is_full", warehouseIsFull}});
}

// Carries the same property as `event_recycling_quit` but is an event of its own, so the choice
// between the two functions matters.
void event_recycling_exit(bool warehouseIsFull) {
    Track("event_recycling_exit", {{"warehouse_is_full", warehouseIsFull}});
}

void event_recycling_reward(Text recyclingRewardMoney) {
    Track("event_recycling_reward", {{"recycling_reward_money", recyclingRewardMoney}});
}

void event_recycling_in(const Cars& cars) {
    Track("event_recycling_in", {{"used_car_state", List(cars)}});
}

// The three faults have a fixed key each, so all must be passed even for a car with fewer.
void event_recycling_check(int carType, Text evaluation, Text buyPrice, Text carFault1, Text carFault2,
                           Text carFault3, int carYear) {
    Track("event_recycling_check", {{"recycling_car_type", carType},
                                    {"recycling_car_evaluate", evaluation},
                                    {"recycling_car_money", buyPrice},
                                    {"car_fault1", carFault1},
                                    {"car_fault2", carFault2},
                                    {"car_fault3", carFault3},
                                    {"car_year", carYear}});
}

// The cars are under `new_used_car_state` here, but under `used_car_state` in
// `event_recycling_in`.
void event_recycling_adchange(const Cars& cars) {
    Track("event_recycling_adchange", {{"new_used_car_state", List(cars)}});
}

void event_recycling_giveup() {
    Track("event_recycling_giveup");
}

void event_warehouse_in() {
    Track("event_warehouse_in");
}

void event_warehouse_unlock(int position, Text price) {
    Track("event_warehouse_unlock", {{"warehouse_unlock_id", position}, {"warehouse_unlock_money", price}});
}

void map_recycling(Text taskId, bool accepted) {
    // The key `is_accpet` is shared with `Identify_Car_task`. Changing its spelling in one place
    // would split the data.
    Track("map_recycling", {{"task_id", taskId}, {"is_accpet", accepted}});
}

// Takes the rewards as text that the caller has already formatted, unlike the events that pass
// `Awards` through `List`.
void map_recycling_finish(Text taskId, Text rewardList) {
    Track("map_recycling_finish", {{"task_id", taskId}, {"reward_list", rewardList}});
}

void Identify_Car_task(Text carId, Text currentPrice, bool accepted) {
    Track("Identify_Car_task", {{"car_id", carId}, {"current_price", currentPrice}, {"is_accpet", accepted}});
}

void Identify_Car_task_finish(Text taskId, Text carId, Text currentPrice, Text originalPrice,
                              Text valueForMoney) {
    Track("Identify_Car_task_finish", {{"task_id", taskId},
                                       {"car_id", carId},
                                       {"current_price", currentPrice},
                                       {"original_price", originalPrice},
                                       {"value_for_money", valueForMoney}});
}

// Selling used cars

void event_usedcar_in() {
    Track("event_usedcar_in");
}

void event_usedcar_shelves(int shelvesCarType, Text shelvesCarMoney) {
    Track("event_usedcar_shelves",
          {{"shelves_car_type", shelvesCarType}, {"shelves_car_money", shelvesCarMoney}});
}

void event_usedcarparking_unlock(int slot, Text price) {
    Track("event_usedcarparking_unlock",
          {{"usedcarparking_unlock_id", slot}, {"usedcarparking_unlock_money", price}});
}

// The prices are integers here, while the neighbouring events send theirs as text.
void event_usedcar_pricemodify(int carType, int before, int after) {
    Track("event_usedcar_pricemodify", {{"recycling_car_type", carType},
                                        {"usedcar_pricemodify_before", before},
                                        {"usedcar_pricemodify_after", after}});
}

void event_usercar_sellin() {
    Track("event_usercar_sellin");
}

// The buying price uses the key `recycling_car_money`, as in `event_recycling_check`, so the two
// events can be compared by it.
void event_sell_in(int sellCarType, Text buyPrice, Text sellCarMoney, int faultNumber, int carYear) {
    Track("event_sell_in", {{"sell_car_type", sellCarType},
                            {"recycling_car_money", buyPrice},
                            {"sell_car_money", sellCarMoney},
                            {"fault_number", faultNumber},
                            {"car_year", carYear}});
}

void event_sell_talk(int sellNpcState, Text sellNpcMoney) {
    Track("event_sell_talk", {{"sell_npc_state", sellNpcState}, {"sell_npc_money", sellNpcMoney}});
}

void event_sell_successful(int sellCarId, Text sellMoney, Text buyMoney, Text sellSuccessfulMoney,
                           Text sellRewardMoney) {
    Track("event_sell_successful", {{"car_state", CarState(sellCarId, sellMoney, buyMoney)},
                                    {"sell_successful_money", sellSuccessfulMoney},
                                    {"sell_reward_money", sellRewardMoney}});
}

void event_sell_over(int sellCarId, Text sellMoney, Text buyMoney, Text lastOffer) {
    // `lastOffer` goes out as `sell_car_failmoney`, beside the same one-car array as in
    // `event_sell_successful`.
    Track("event_sell_over",
          {{"car_state", CarState(sellCarId, sellMoney, buyMoney)}, {"sell_car_failmoney", lastOffer}});
}

void event_sell_out(bool sellState, Text sellRewardMoney) {
    Track("event_sell_out", {{"sell_state", sellState}, {"sell_reward_money", sellRewardMoney}});
}

// User properties that are set

void Play_Time_All(int value) {
    Set({{"Play_Time_All", value}});
}

// Stores a point in time, not a duration, and a later call replaces it.
void Play_Time_One() {
    Set({{"Play_Time_One", Now()}});
}

void Money_Current(Text value) {
    Set({{"Money_Current", value}});
}

void Level(std::uint64_t value) {
    Set({{"level", value}});
}

void Popularity(std::uint64_t value) {
    Set({{"Popularity", value}});
}

void Diamond(std::int64_t value) {
    Set({{"diamond", value}});
}

void CarPart(std::int64_t value) {
    Set({{"CarPart", value}});
}

// Sets the total, whereas the overload without an argument adds one to the same property. Setting
// 5 and then calling the other leaves 6.
void RecyclingCarNums(int value) {
    Set({{"RecyclingCarNums", value}});
}

void UsedCarActs(int value) {
    Set({{"UsedCarActs", value}});
}

// The value is the time of the latest call, as `Set` overwrites the earlier one.
void GoldMember() {
    Set({{"GoldMember", Now()}});
}

void PlatnumMeber() {
    Set({{"PlatnumMeber", Now()}});
}

// User properties that are added to

void total_login() {
    Add({{"total_login", 1}});
}

// Expects the change, not the balance: calls with 200 and then 50 add 250 in all.
void Money_All(std::int64_t amount) {
    Add({{"Money_All", amount}});
}

void Money_Car(std::int64_t amount) {
    Add({{"Money_Car", amount}});
}

void Money_04(std::int64_t amount) {
    Add({{"Money_04", amount}});
}

void Money_Compoment(std::int64_t amount) {
    Add({{"Money_Compoment", amount}});
}

// `ADMgr` calls this for each completed video, next to the count it keeps in the save.
void Ad_Number() {
    Add({{"Ad_Number", 1}});
}

void RecyclingCarNums() {
    Add({{"RecyclingCarNums", 1}});
}

// Adds one, while the overload with an argument replaces the whole value.
void UsedCarActs() {
    Add({{"UsedCarActs", 1}});
}

// User properties that keep the time of their first report

void create_time() {
    SetOnce({{"create_time", Now()}});
}

// `ADMgr::ShowAD` calls this at every request that reaches the ad manager. That is harmless
// because `SetOnce` keeps the first time, where `Set` would turn it into the latest.
void first_ad_time() {
    SetOnce({{"first_ad_time", Now()}});
}

}  // namespace game::AnalyticsEvent
