/*
 * Checks the JSON that analytics and attribution calls hand to the platform's local services. A
 * listener turns each call into text and appends it to one list, and the tests match that list in
 * order; ElementsAre also fails on a missing or an extra call. The listener has to be installed
 * before the first event, and again after a restart.
 */
#include "engine/platform/LocalServices.h"
#include "game/data/PlayerData.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AttributionEvent.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public WorldTest {
protected:
    AnalyticsTest() { Listen(); }

    // Does not clear the list, so calls from before and after a restart can be matched together.
    void Listen() {
        LocalServices::Install(Platform::Current(),
                               [this](const Json& call) { calls.push_back(call.ToString()); });
    }

    std::vector<std::string> calls;
};

TEST_F(AnalyticsTest, ArgumentsReachTheirKeysAlsoWhereTheOrdersDiffer) {
    // Four different numbers make a swapped argument visible: the first lands under
    // event_ad_investor, the second under event_ad_accelerate.
    AnalyticsEvent::event_AD(1, 2, 3, 4);
    AnalyticsEvent::item("id", "why", "type", "5", "10", "15");
    // Five billion does not fit in 32 bits, so a narrowing on the way would change the number in
    // the report.
    AnalyticsEvent::event_LoginDays(2, {{"MONEY", 5'000'000'000}, {"DIAMOND", 3}});
    AnalyticsEvent::event_sell_over(7, "sell", "buy", "last");
    // An empty list must still arrive as [], with its key present.
    AnalyticsEvent::exhibition_list_after({});
    EXPECT_THAT(
        calls,
        ElementsAre(
            HasSubstr(
                R"({"event_ad_accelerate":2,"event_ad_money":3,"event_ad_investor":1,"event_ad_AD":4})"),
            HasSubstr(R"({"item_id":"id","change_type":"type","change_num":"5","change_before":"10",)"
                      R"("change_after":"15","change_reason":"why"})"),
            HasSubstr(
                R"("reward_list":[{"get_item_id":"MONEY","get_item_number":5000000000},{"get_item_id":"DIAMOND")"),
            HasSubstr(
                R"({"car_state":[{"sell_car_id":7,"sell_car_sellmoney":"sell","sell_car_buymoney":"buy"}],)"),
            HasSubstr(R"({"carIds":[]})")));
}

TEST_F(AnalyticsTest, ThePlayersReportsKeepTheirKeysAndTypes) {
    const auto tracked = [](const char* event, const char* properties) {
        // The quotes around the name keep it from matching inside a longer event name.
        return AllOf(HasSubstr('"' + std::string(event) + '"'), HasSubstr(properties));
    };
    PlayerData::event_Racing_Atlas(PlayerData().racingCarUnlockIndex);
    PlayerData::oder_PlatnumCard_reward(true);
    // The car's id goes out as a number here and as a string in the two calls below; the expected
    // texts hold each to its type.
    PlayerData::event_number_LoseGame(7, 3, 12);
    PlayerData::event_carlevelup(9, 4, "2");
    PlayerData::car_maintenance(5'000'000'000, 40, "2");
    PlayerData::event_RacingDoubleReward(1, 600);
    EXPECT_THAT(
        calls,
        ElementsAre(
            tracked("event_Racing_Atlas", R"({"Racing_id":[0,1]})"),
            tracked("oder_PlatnumCard_reward", R"({"isSuc":true})"),
            tracked("event_number_LoseGame", R"({"losegame_times":7,"GameRanking":3,"CarId":12})"),
            tracked("event_carlevelup", R"({"carlevelup_times":9,"carlevel":4,"CarId":"2"})"),
            tracked("car_maintenance", R"({"CarId":"2","before_performance":40,"cost_coin":5000000000})"),
            tracked("event_RacingDoubleReward",
                    R"({"award_list.get_item_id":1,"award_list.get_item_number":600})")));
}

TEST_F(AnalyticsTest, SuperPropertiesGoWithEventsAndNotWithUserProperties) {
    // The host's answer has to be set first, because it becomes the device_id of the super
    // properties.
    machine.application->hostAnswer = "device 1";
    AnalyticsEvent::SetSuperProperties();
    AnalyticsEvent::event_usedcar_in();
    // Without an argument the call adds 1, with one it sets the value. Both are matched as whole
    // strings, which proves that no super property has slipped in.
    AnalyticsEvent::UsedCarActs();
    AnalyticsEvent::UsedCarActs(4);
    AnalyticsEvent::create_time();
    EXPECT_THAT(calls,
                ElementsAre(HasSubstr(R"({"device_id":"device 1","os":"Andriod","app_version":"1.0.0"})"),
                            R"({"call":"add","properties":{"UsedCarActs":1}})",
                            R"({"call":"set","properties":{"UsedCarActs":4}})",
                            HasSubstr(R"("set_once","properties":{"create_time":"2026-05-01T10:00:00)")));
}

TEST_F(AnalyticsTest, OnlyTheFirstLoginOnADeviceIsNew) {
    AnalyticsEvent::account_login();
    // A frame has to pass before the restart, which keeps only what has been committed; the mark
    // of the first login must be among it.
    Step();
    Restart();
    Listen();
    AnalyticsEvent::account_login();
    EXPECT_THAT(calls, ElementsAre(HasSubstr(R"("is_new":true)"), HasSubstr(R"("is_new":false)")));
}

TEST_F(AnalyticsTest, AMilestoneIsSentEveryTimeButOnlyWithAToken) {
    // Only this one token is set. Both vip7 entries are sent, so repeats are not held back, while
    // the two names without a token leave no call.
    Platform::Current().settings.values["attribution.week_card"] = "abc123";
    for (const char* name : {"vip7", "vip30", "unknown", "vip7"})
        AttributionEvent::Instance().TrackEventNew(name);
    EXPECT_THAT(calls, ElementsAre(HasSubstr("abc123"), HasSubstr("abc123")));
}

}  // namespace
}  // namespace game
