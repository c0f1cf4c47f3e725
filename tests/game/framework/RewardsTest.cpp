/*
 * Grants rewards through Rewards::Grant with no scene to show them in, and checks the returned
 * record, the balances and that both outlast a relaunch.
 */
#include "game/framework/rewards/Rewards.h"

#include "game/support/DataTest.h"

namespace game {
namespace {

using enum AWARD_TYPE;

class RewardsTest : public DataTest {
protected:
    static std::array<double, 3> Counters() {
        return {static_cast<double>(Data().Diamond()), static_cast<double>(Data().Popularity()),
                static_cast<double>(Data().CarPart3())};
    }
};

// No scene and no home screen: nothing could fly the rewards.
TEST_F(RewardsTest, AGrantIsOwnedAndSavedWithoutItsFlight) {
    LoadStartedGame();
    Data().SetMoney(GameUtils::NumToList(100));
    // Far beyond a 64-bit integer, so this amount exists only as a BigNumber.
    const BigNumber huge = GameUtils::StrToList("5000000000000000000000");
    const std::array<double, 3> at = Counters();

    const struct {
        AWARD_TYPE type;
        std::int64_t amount;
        // The amount held before the grant, which is reported for diamonds, popularity and parts.
        // For the other types 0 is expected, even for money, of which 100 is held.
        double before;
    } cases[] = {{MONEY, 500, 0},    {DIAMOND, 7, at[0]}, {POPULARITY, 30, at[1]},
                 {PART_3, 4, at[2]}, {EXP, 99, 0},        {CAR, 1, 0}};
    for (const auto& c : cases) {
        const GrantedReward granted = Rewards::Grant(c.type, c.amount);
        EXPECT_EQ(granted.type, c.type);
        EXPECT_EQ(granted.before, c.before) << static_cast<int>(c.type);
        EXPECT_FALSE(granted.fromBigNumber);
    }
    EXPECT_TRUE(Rewards::Grant(MONEY, huge).fromBigNumber);
    EXPECT_EQ(Rewards::Grant(DIAMOND, GameUtils::NumToList(3)).before, at[0] + 7);

    // The 600 are the 100 set at the start and the 500 from the table. Diamonds likewise grow by 7
    // and then 3, which makes the 10 below.
    const BigNumber money = GameUtils::Add(huge, GameUtils::NumToList(600));
    const std::array<double, 3> granted{at[0] + 10, at[1] + 30, at[2] + 4};
    EXPECT_EQ(Data().Money(), money);
    EXPECT_EQ(Counters(), granted);
    Step();

    Relaunch();
    // After the relaunch the balances can only come from what had been saved.
    EXPECT_EQ(Data().Money(), money);
    EXPECT_EQ(Counters(), granted);
}

}  // namespace
}  // namespace game
