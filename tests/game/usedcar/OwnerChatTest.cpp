/*
 * Tests the phone chat with a story car's owner in its two forms: the one before the purchase,
 * which ends in the collect button and opens the check scene, and the one after it, which pays the
 * reward. The second hangs on the owedReward entry in the saved task data: the start finds it and
 * reopens the chat once the offline income is dealt with, and payment clears it. Tests therefore
 * write their save before launching. The cash checks hold to one rule: a debt is paid once,
 * whether the player confirms, presses twice or leaves.
 */
#include "engine/ui/ScrollView.h"
#include "game/data/save/SaveCodecs.h"
#include "game/data/save/SavePath.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/support/GameTest.h"
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"
#include "game/usedcar/story/TaskData.h"

namespace game {
namespace {

class OwnerChatTest : public GameTest {
protected:
    /// The chat after the purchase of task 1's car, with that many stars, as the start reopens it.
    BusinessBuyChatUI_UICtrl& AfterChat(int stars) {
        // taskId is the task the story has moved on to, while owedReward names the earlier one
        // that is still unpaid. Doubled braces come out single, so five stars store {"taskId": 2,
        // "owedReward": {"taskId": 1, "star": 5}}.
        Store(SavePath::TASK_DATA,
              fmt::format(R"({{"taskId": 2, "owedReward": {{"taskId": 1, "star": {}}}}})", stars));
        LaunchStartedGame();
        // The offline income window holds the chat back, so it has to be dealt with before waiting
        // for BusinessBuyChatUI.
        CollectOfflineIncome();
        // GoogleTest's ASSERT macros need a function that returns void. This one returns a
        // reference, so a missing chat ends the test with an exception.
        if (!RunUntilShown("BusinessBuyChatUI"))
            throw std::runtime_error("the owed reward's chat stays shut");
        auto& chat = Find("BusinessBuyChatUI").At<BusinessBuyChatUI_UICtrl>(".");
        EXPECT_EQ(chat.State(), DealState::After);
        EXPECT_EQ(chat.Stars(), stars);
        return chat;
    }

    static const TaskConfig& Task(int id) { return GameConfigDataBase::Require<TaskConfig>(id); }

    // Finds the first recorded call with this event name, or gives null. Calls that carry no
    // event, such as the property setter, are passed over. The result points into analytics and
    // must not be used after that list is cleared.
    const Json* Tracked(std::string_view event) const {
        for (const Json& call : analytics) {
            if (const Json* name = call.Find("event"); name != nullptr && name->AsText() == event)
                return &call;
        }
        return nullptr;
    }
};

TEST_F(OwnerChatTest, TheOwnersButtonOpensTheTasksChatWhichEndsInTheCollectButton) {
    Store(SavePath::POPULARITY, "8");
    LaunchToHomeScreen();
    RecordAnalytics();
    Tap("HomeUI/Down/Chat");
    ASSERT_TRUE(RunUntilShown("BusinessBuyChatUI/Content/Phone/Buttons/SelectOne"));
    Shot("owner-chat");
    EXPECT_EQ(TextOf("Phone/mainPoltNameText"), "Mina Lark");
    EXPECT_EQ(TextOf("Phone/CarTitle/Text"), "A farewell before college");
    EXPECT_FALSE(IsShown("Buttons/CollectBtn"));

    Tap("Buttons/SelectTwo");
    ASSERT_TRUE(RunUntilShown("Buttons/CollectBtn"));
    EXPECT_FALSE(IsShown("Buttons/SelectOne"));
    // The task counts as active as soon as the chat reaches the collect button, before it is
    // tapped, and analytics gets the same number.
    EXPECT_EQ(Data().taskData->nActive, 1);
    EXPECT_THAT(analytics,
                testing::Contains(Json::Parse(R"({"call":"set","properties":{"UsedCarActs":1}})")));
    Shot("owner-chat-collect");
    const ScrollView& column = Find("Phone/Scroll View").At<ScrollView>(".");
    EXPECT_GT(column.Offset(), 0) << "the column outgrew the phone";
    EXPECT_EQ(column.NormalizedPosition(), 0) << "and shows its newest line";

    Tap("Buttons/CollectBtn");
    EXPECT_EQ(Data().gameState, GameState::CHECKUSEDCAR);
    EXPECT_EQ(Data().usedCarBuyData.carIndex, 1) << "the catalogue id";
    EXPECT_EQ(Data().usedCarBuyData.TaskID, "1");
    EXPECT_TRUE(RunUntilGone("BusinessBuyChatUI"));
}

TEST_F(OwnerChatTest, ConfirmingPaysTheTaskOnceWithTheExtrasOnlyForFiveStars) {
    for (const auto& [stars, language] : {std::pair{5, "zh"}, std::pair{4, "en"}}) {
        Restart();
        machine.application->language = language;
        BusinessBuyChatUI_UICtrl& chat = AfterChat(stars);
        // Tracked returns the first match, so an exp_flow left from the five-star round would be
        // read in the four-star one if the list were not cleared.
        analytics.clear();
        RecordAnalytics();
        ASSERT_TRUE(RunUntilShown("AddUI/Content/ComfireButton", 20));
        Shot(stars == 5 ? "owner-chat-five-stars" : "owner-chat-after");
        int lit = 0;
        for (const Ref<Node>& star : Find("StarPanelChat/Content").Children()) lit += star->IsActive();
        EXPECT_EQ(lit, stars);
        const TaskConfig& task = Task(1);
        const bool five = stars == 5;
        // Without the extras the panel shows "+ 0" with a space, while a real sum follows its plus
        // sign directly.
        EXPECT_EQ(TextOf("AddUI/Content/Reward1/Text"),
                  five ? "+" + std::to_string(task.AdditionalMoney) : "+ 0");

        // Both balances are read after the chat has opened and before confirming, so the
        // differences below contain the reward alone.
        const std::int64_t money = Cash();
        const std::uint64_t popularity = Data().Popularity();
        chat.OnComfirm();
        chat.OnComfirm();  // a second press while the window closes
        // Money and Exp are paid in both rounds, the two extras for five stars alone.
        // AdditionalExp is text in the table, hence the conversion.
        const std::int64_t paid = task.Money + (five ? task.AdditionalMoney : 0);
        const std::int64_t gained = task.Exp + (five ? std::stoll(task.AdditionalExp) : 0);
        EXPECT_EQ(Cash() - money, paid);
        EXPECT_EQ(Data().Popularity() - popularity, static_cast<std::uint64_t>(gained));
        // The frame that pays commits the debt's end with it.
        Step();
        // A taskId of 0 means that nothing is owed. Debt and money have to reach the save
        // together: money saved without the cleared debt would be paid again at the next start,
        // and a cleared debt without the money would lose the reward.
        EXPECT_EQ(Stored(SavePath::TASK_DATA).At("owedReward").At("taskId").AsInteger(), 0);
        EXPECT_EQ(Stored(SavePath::MONEY).ToString(), ToJsonText(Data().Money()));
        EXPECT_EQ(Stored(SavePath::POPULARITY).AsInteger(), static_cast<std::int64_t>(Data().Popularity()));

        const Json* flow = Tracked("exp_flow");
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->At("properties").At("change_num").AsText(), std::to_string(gained));
        EXPECT_EQ(flow->At("properties").At("change_before").AsText(), std::to_string(popularity));
        EXPECT_EQ(flow->At("properties").At("change_after").AsText(), std::to_string(popularity + gained));
        EXPECT_TRUE(RunUntilShown("HandbookUnLookInfoUI"));
        EXPECT_TRUE(RunUntilGone("BusinessBuyChatUI"));
        // Closing an unpaid after chat pays it too, so the sum is checked once more when the
        // window has gone.
        EXPECT_EQ(Cash() - money, paid);
    }
}

TEST_F(OwnerChatTest, LeavingAnUnpaidAfterChatPaysItOnceAndLeavingABeforeChatPaysNothing) {
    AfterChat(3);
    ASSERT_TRUE(RunUntilShown("BusinessBuyChatUI/Content/Phone/BgTittle/Close"));
    Tap("Phone/BgTittle/Close");
    ASSERT_TRUE(RunUntilShown("TipsChooseUI/Content/CancelButton"));
    Shot("owner-chat-leave");
    const std::int64_t money = Cash();
    // CancelButton is the choice that leaves. The reward comes with this tap, and the repeated
    // check after the window has gone shows that closing adds nothing. Three stars bring Money
    // without the extra.
    Tap("TipsChooseUI/Content/CancelButton");
    EXPECT_EQ(Cash() - money, Task(1).Money);
    ASSERT_TRUE(RunUntilGone("BusinessBuyChatUI"));
    EXPECT_EQ(Cash() - money, Task(1).Money);

    auto& before = Windows().Open<BusinessBuyChatUI_UICtrl>();
    before.Init("2", TaskTypeEnum::MainPlot, DealState::Before);
    ASSERT_TRUE(RunUntilShown("BusinessBuyChatUI/Content/Phone/BgTittle/Close"));
    // A chat before the purchase has no reward to settle, so giving it up leaves the cash alone
    // and the story at task 2.
    before.OnGiveUp();
    EXPECT_TRUE(RunUntilGone("BusinessBuyChatUI"));
    EXPECT_EQ(Cash() - money, Task(1).Money);
    EXPECT_EQ(Data().taskData->taskId, 2);
}

TEST_F(OwnerChatTest, AnOwedRewardsChatWaitsForTheOfflineIncomeWindow) {
    Store(SavePath::TASK_DATA, R"({"taskId": 2, "owedReward": {"taskId": 1, "star": 2}})");
    const DateTime left = machine.application->now.AddMinutes(-30);
    Store(SavePath::PLAYER_DATA, fmt::format(R"({{"lastOffTime": "{}"}})", left.ToString()));
    LaunchStartedGame();
    ASSERT_TRUE(RunUntilShown("OfflineUI"));
    // The chat gets two seconds in which it could wrongly appear over the income window.
    Run(2);
    EXPECT_FALSE(IsShown("BusinessBuyChatUI"));
    Tap("OfflineUI/Content/GetButton");
    ASSERT_TRUE(RunUntilShown("AddUI/Content/ComfireButton", 20));
    EXPECT_EQ(TextOf("Phone/CarTitle/Text"), "A farewell before college");
}

TEST_F(OwnerChatTest, ASaveFromBeforeTheOwedRewardOwesNothing) {
    // There is no owedReward key here. Its absence has to read as no debt, and the fields that are
    // present must load unchanged.
    Store(SavePath::TASK_DATA, R"({"tasks": [{"carId": 1, "TaskId": "1"}], "taskId": 2, "nActive": 1})");
    LaunchToHomeScreen();
    EXPECT_FALSE(RunUntilShown("BusinessBuyChatUI", 2));
    EXPECT_FALSE(Data().taskData->owedReward.IsOwed());
    EXPECT_EQ(Data().taskData->taskId, 2);
    EXPECT_EQ(Data().taskData->tasks.size(), 1u);
}

TEST_F(OwnerChatTest, AChatForATaskWhoseCarHasNoCandidatesClosesAtOnce) {
    // The replacement table has one row, for task 7, so task 1 finds no candidate car and its chat
    // has to close by itself.
    UseTable("TaskCardInfoConfig", "id,TaskId,Star,UseYear,orginPrice,currentPrice\n1,7,1,2,100,50\n");
    LaunchToHomeScreen();
    Windows().Open<BusinessBuyChatUI_UICtrl>().Init("1", TaskTypeEnum::MainPlot, DealState::Before);
    EXPECT_TRUE(RunUntilGone("BusinessBuyChatUI", 1));
}

}  // namespace
}  // namespace game
