/*
 * Drives the console window through its input fields and buttons, then reads the player's data to
 * see what was applied. One test covers amounts, both set and added, and the other covers
 * completing missions by id.
 */
#include "game/data/tables/MissionTables.h"
#include "game/framework/core/GameUtils.h"
#include "game/home/cheats/InputUI_UICtrl.h"
#include "game/missions/records/MissionData.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class ConsoleTest : public GameTest {
protected:
    // The tap has to come first, since the typing itself names no field.
    void Fill(std::string_view field, std::string_view text) {
        Tap(field);
        hand.Type(text);
    }
};

TEST_F(ConsoleTest, SetsOrAddsWhatParsesAndIgnoresTheRest) {
    LaunchStartedGame();
    const std::int64_t cash = Cash();
    InputUI_UICtrl::Open();
    Fill("moneyInputField", "12x");
    Fill("popularityInputField", "-5");
    // Too large for a 32-bit integer, so it is ignored like the malformed amounts above.
    Fill("partInputField3", "99999999999");
    Fill("diamondInputField", "77");
    Shot("console");
    Tap("InputUI/OKButton");
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Data().Level(), 1);
    EXPECT_LT(Data().CarPart3(), 1000);
    EXPECT_EQ(Data().Diamond(), 77);
    ASSERT_TRUE(RunUntilGone("InputUI"));

    Data().playerData->platinumData.activeTime = GameUtils::ZeroTimeLong();
    InputUI_UICtrl::Open();
    Fill("moneyInputField", "1000");
    // Adding a negative amount larger than the 77 held stops at zero.
    Fill("diamondInputField", "-100");
    Tap("InputUI/AddButton");
    EXPECT_EQ(Cash(), cash + 1500);
    EXPECT_EQ(Data().Diamond(), 0);
}

TEST_F(ConsoleTest, CompletesOnlyMissionsThatHaveBegun) {
    LaunchStartedGame();
    MissionData& missions = *Data().missionData;
    // Called for its effect: mission 13 then has a record, while the next line makes sure that 51
    // has none.
    missions.CurrentData("13");
    missions.missionCurrent.erase("51");
    InputUI_UICtrl::Open();
    Fill("InputUI/Mission/InputField", "13,51,none");
    Tap("InputUI/Mission/Button");
    EXPECT_EQ(missions.CurrentData("13").currentNum, GameConfigDataBase::Require<MissionConfig>(13).Target);
    EXPECT_EQ(missions.CurrentData("51").currentNum, 0);
}

}  // namespace
}  // namespace game
