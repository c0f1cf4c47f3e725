/*
 * Checks the membership card's record by moving the clock between StartPeriod and the queries,
 * with no screen involved, and checks the parser of the reward text.
 */
#include "game/home/shop/MembershipCard.h"
#include "game/support/DataTest.h"

namespace game {
namespace {

using ShopDataTest = DataTest;

TEST_F(ShopDataTest, ACardRunsByWholeDates) {
    using enum VipType;
    // The rows show two different counts. Whether a card runs goes by dates: a week card of 1 May
    // ends as 8 May begins. Days left go by full 24 hours: from 20 December 10:00 to 21 December
    // 09:00 none is complete, so 29 remain, though the new date already allows collecting.
    const struct {
        VipType card;
        DateTime taken;
        DateTime now;
        bool runs;
        // False on the day of taking, because StartPeriod leaves that day as already collected.
        bool canCollect;
        int daysLeft;
    } cases[] = {
        {WeekCard, {2026, 5, 1, 10}, {2026, 5, 1, 10}, true, false, 6},
        {WeekCard, {2026, 5, 1, 10}, {2026, 5, 7, 23, 59}, true, true, 0},
        {WeekCard, {2026, 5, 1, 10}, {2026, 5, 8}, false, false, 0},
        {WeekCard, {2026, 5, 1, 10}, {2027, 4, 1}, false, false, 0},
        {MonthCard, {2026, 12, 20, 10}, {2026, 12, 21, 9}, true, true, 29},
        {MonthCard, {2026, 12, 20, 10}, {2027, 1, 18, 9}, true, true, 1},
        {MonthCard, {2026, 2, 5, 10}, {2026, 3, 5, 11}, true, true, 1},
        {MonthCard, {2026, 1, 31, 10}, {2026, 3, 2}, false, false, 0},
    };
    for (const auto& [card, taken, now, runs, canCollect, daysLeft] : cases) {
        SCOPED_TRACE(taken.ToString() + " to " + now.ToString());
        ShopData record;
        machine.application->now = taken;
        record.StartPeriod(card);
        machine.application->now = now;
        EXPECT_EQ(record.IsHasVipTime(), runs);
        EXPECT_EQ(record.isSkipADByVipMonth(), runs && card == MonthCard);
        EXPECT_EQ(record.CanTake(card), canCollect);
        EXPECT_FALSE(record.CanTake(card == WeekCard ? MonthCard : WeekCard));
        EXPECT_EQ(record.GetDaysRemaining(), daysLeft);

        record.ResetVip();
        EXPECT_FALSE(record.IsHasVipTime());
    }
}

TEST_F(ShopDataTest, TheSameDayOfAnotherYearIsAnotherDay) {
    machine.application->now = {2026, 5, 10, 12};
    EXPECT_TRUE(ShopData::CheckIsSameDay({2026, 5, 10}));
    // Same month, day and hour, so only a comparison that includes the year tells them apart.
    EXPECT_FALSE(ShopData::CheckIsSameDay({2025, 5, 10, 12}));
}

TEST(VipRewardTest, ReadsPairsInAnyOrderAndLeavesTheRestAtZero) {
    // The number before the dash picks the field: 1 money, 2 diamonds, 3 car.
    const VipReward all = VipReward::Parse("3-12|1-60|2-100");
    EXPECT_EQ(std::tuple(all.money, all.diamonds, all.carId), std::tuple(60, 100, 12));
    const VipReward one = VipReward::Parse(" 2-50 ");
    EXPECT_EQ(std::tuple(one.money, one.diamonds, one.carId), std::tuple(0, 50, 0));
}

}  // namespace
}  // namespace game
