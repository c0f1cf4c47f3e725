/*
 * Tests the chat in which an owner offers a car outside the story, and the separate thanks window
 * that pays the promised reward. The player's lines are tapped through until the decision buttons
 * appear; accepting leads to the check scene, while declining or leaving returns to the main
 * state, and each outcome sends its own analytics event. Both windows are shown under the name
 * BusinessPhoneChatUI, with different controllers. Init takes a catalogue id counted from 1, while
 * CarIndex counts from 0.
 */
#include "game/data/tables/CarTables.h"
#include "game/support/GameTest.h"
#include "game/usedcar/chat/BuyUsedcarChatUI_UIctrl.h"

namespace game {
namespace {

class OwnerOfferChatTest : public GameTest {
protected:
    BuyUsedcarChatUI_UIctrl& Offer(std::string_view id) {
        auto& chat = Windows().ShowUIViewNew<BuyUsedcarChatUI_UIctrl>("BusinessPhoneChatUI");
        chat.Init(id);
        return chat;
    }

    /// Says the player's lines as they come, until the decision.
    [[nodiscard]] bool PlayToTheDecision() {
        // The condition acts as well as looks: a check may tap the player's next line. The
        // decision is tested first, so nothing more is tapped once it is there, and a label of
        // "......" is taken to mean that there is no line to say yet. The result is false if the
        // decision never comes.
        return RunUntil([this] {
            if (IsShown("Buttons/sureBtn")) return true;
            if (IsShown("Buttons/nextBtn") && TextOf("Buttons/nextBtn") != "......") Tap("Buttons/nextBtn");
            return false;
        });
    }

    // Keeps repeats and the order of the calls, which lets a test count how often an event was
    // sent.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Json& call : analytics) {
            if (const Json* name = call.Find("event")) events.push_back(name->AsText());
        }
        return events;
    }
};

TEST_F(OwnerOfferChatTest, TheOwnersScriptPlaysOnTheChatButtonAndAcceptingOpensTheCheckOnceOutsideTheStory) {
    LaunchToHomeScreen();
    RecordAnalytics();
    BuyUsedcarChatUI_UIctrl& chat = Offer("1");
    EXPECT_EQ(chat.CarIndex(), 0);
    const std::string reward = std::to_string(BuyUsedcarChatUI_UIctrl::Reward("1"));
    EXPECT_EQ(TextOf("Phone/RewardGroup/Reward1/Text"), reward);
    ASSERT_TRUE(PlayToTheDecision());
    Shot("owner-offer");
    EXPECT_THAT(TextOf("TargetPanel/Text"), testing::HasSubstr("Nibbin"));
    EXPECT_FALSE(IsShown("Buttons/nextBtn"));

    Tap("Buttons/sureBtn");
    chat.OnSuer();  // a second press under the curtain
    EXPECT_EQ(Data().gameState, GameState::CHECKUSEDCAR);
    EXPECT_EQ(Data().usedCarBuyData.carIndex, 1) << "the catalogue id";
    EXPECT_EQ(Data().usedCarBuyData.TaskID, "999");
    EXPECT_TRUE(RunUntilGone("BusinessPhoneChatUI"));
    // Accepting was pressed twice above, so a count of one shows that the second press did
    // nothing.
    EXPECT_THAT(Events(), testing::Contains("event_recycling_click").Times(1));
    EXPECT_THAT(Events(), testing::Contains("event_recycling_success").Times(1));
}

TEST_F(OwnerOfferChatTest, BothScriptsNameTheCarInTheOwnersLanguage) {
    LaunchToHomeScreen();
    // at(2) is the third line, where the first script puts the car's name inside colour and bold
    // tags.
    const auto third = [](int which) { return BuyUsedcarChatUI_UIctrl::Script(which, "Nibbin").at(2).str; };
    EXPECT_THAT(third(0), testing::HasSubstr("<color=#4b5cc4><b>Nibbin</b></color>"));
    for (const int which : {0, 1}) {
        const auto lines = BuyUsedcarChatUI_UIctrl::Script(which, "Nibbin");
        EXPECT_EQ(lines.size(), which == 0 ? 6u : 7u);
        EXPECT_EQ(lines.front().type, ChatContent::kOtherParty);
        // A brace left in a line would mean a placeholder that was not filled in.
        for (const ChatContent& line : lines) EXPECT_EQ(line.str.find_first_of("{}"), std::string::npos);
    }
}

TEST_F(OwnerOfferChatTest, DecliningOrLeavingClosesAndSaysWhetherTheWarehouseIsFull) {
    for (const bool decline : {true, false}) {
        Restart();
        LaunchToHomeScreen();
        RecordAnalytics();
        Offer("2");
        // Declining at the decision sends event_recycling_quit, while closing the phone sends
        // event_recycling_exit.
        if (decline) {
            ASSERT_TRUE(PlayToTheDecision());
            Tap("Buttons/cancleBtn");
        } else {
            ASSERT_TRUE(RunUntilShown("BusinessPhoneChatUI/Content/Phone/BgTittle/Close"));
            Tap("Phone/BgTittle/Close");
            Tap("TipsChooseUI/Content/OkButton");  // stays
            // The tip has to be gone before the second try, because the same window opens again
            // and its buttons are found by name.
            ASSERT_TRUE(RunUntilGone("TipsChooseUI/Content/OkButton", 2));
            EXPECT_TRUE(IsShown("BusinessPhoneChatUI"));
            Tap("Phone/BgTittle/Close");
            Tap("TipsChooseUI/Content/CancelButton");
        }
        EXPECT_TRUE(RunUntilGone("BusinessPhoneChatUI"));
        EXPECT_EQ(Data().gameState, GameState::MAIN);
        const std::string event = decline ? "event_recycling_quit" : "event_recycling_exit";
        // If the event were never sent, the check inside the loop would not run and the test would
        // pass, so finding it is recorded separately.
        bool found = false;
        for (const Json& call : analytics) {
            const Json* name = call.Find("event");
            if (name == nullptr || name->AsText() != event) continue;
            found = true;
            EXPECT_FALSE(call.At("properties").At("warehouse_is_full").AsBool());
        }
        EXPECT_TRUE(found) << event;
        analytics.clear();
    }
}

TEST_F(OwnerOfferChatTest, TheThanksPayWhatWasPromisedOnce) {
    machine.application->language = "zh";
    LaunchToHomeScreen();
    EXPECT_EQ(BuyUsedcarChatUI_UIctrl::Reward("999"), 0);
    RecordAnalytics();
    auto& thanks = Windows().ShowUIViewNew<BuyUsedcarSuccessUI_UICtrl>("BusinessPhoneChatUI");
    thanks.Init("1");
    const auto& car = GameConfigDataBase::Require<AutoGuideConfig>(1);
    // This is a tenth of the sale price, rounded up: 101 gives 110 / 10 = 11, and 100 gives 109 /
    // 10 = 10 in integer division.
    EXPECT_EQ(thanks.RewardNum(), (car.SellMoney + 9) / 10);
    ASSERT_TRUE(RunUntilShown("Buttons/ThanksBtn"));
    Shot("owner-thanks");
    EXPECT_TRUE(IsShown("Phone/Done"));
    EXPECT_FALSE(IsShown("Phone/RewardGroup"));
    EXPECT_EQ(TextOf("RewardPanel/Reward1/Text"), std::to_string(thanks.RewardNum()));

    const std::int64_t money = Cash();
    Tap("Buttons/ThanksBtn");
    // Pressing again after the tap must not pay again; the cash difference below covers both
    // presses.
    thanks.OnThanks();
    EXPECT_EQ(Cash() - money, thanks.RewardNum());
    EXPECT_TRUE(RunUntilGone("BusinessPhoneChatUI"));
    EXPECT_THAT(Events(), testing::Contains("event_recycling_reward"));
}

}  // namespace
}  // namespace game
