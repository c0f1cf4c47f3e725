/*
 * Feeds small tables to the chat scripts and checks how their rows are sorted and in what order
 * they are spoken. `BusinessBuyChatData` divides a task's rows into lists for plain lines,
 * answers, choices and lines after the check. `MainPlotPlayback` then walks these lists for a main
 * plot chat: `TakeFirst` once, then `Next` until it answers `Collect`, with a `Pick` at each
 * choice. Entrusted tasks are checked by their lists alone, where the variant depends on whom the
 * player has met.
 */
#include "game/business/visitors/VisitorInfoData.h"
#include "game/support/DataTest.h"
#include "game/usedcar/story/ChatScripts.h"
#include "game/usedcar/story/MainPlotPlayback.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rows in the tests below follow this order of columns; an empty Skip or option means that
// there is none.
constexpr std::string_view kStoryHeader =
    "id,TaskId,HandelSphase,DialogIndex,Name,Content,Skip,OptionOne,OptionTwo\n";

/// The places (`DialogIndex`) of rows, as a list shows them.
std::vector<std::string> Places(const MianPoltChat::Rows& rows) {
    std::vector<std::string> places;
    for (const TaskDialogConfig* row : rows) places.push_back(row->DialogIndex);
    return places;
}

class StoryChatTest : public DataTest {
protected:
    // The table must be in place before the game loads. The chat is returned as a copy, because
    // the `BusinessBuyChatData` that owns it is a temporary.
    MianPoltChat Story(std::string_view rows, int task = 1) {
        UseTable("TaskDialogConfig", std::string(kStoryHeader) + std::string(rows));
        LoadStartedGame();
        return *BusinessBuyChatData(TaskTypeEnum::MainPlot, task).mianPoltChat;
    }

    /// What a whole conversation says, line by line, when the player picks `option` at each choice.
    static std::vector<std::string> Play(MianPoltChat chat, int option, bool* stalled = nullptr) {
        MainPlotPlayback playback(std::move(chat));
        std::vector<std::string> said;
        // The opening line comes from `TakeFirst` and not from `Next`, so it is added here. A chat
        // without plain lines has none.
        if (const TaskDialogConfig* first = playback.TakeFirst()) said.push_back(first->DialogIndex);
        // Fifty steps are far more than these chats need; a script that loops fails instead of
        // hanging.
        for (int step = 0; step < 50; ++step) {
            const MainPlotPlayback::Step next = playback.Next();
            if (next.kind == MainPlotPlayback::Step::Collect) {
                // Written only when the chat reaches its end, so callers start it at the value
                // they do not expect.
                if (stalled != nullptr) *stalled = next.stalled;
                return said;
            }
            if (next.kind == MainPlotPlayback::Step::Choose) {
                // A choice adds nothing to what is said; the answer arrives with the next call of
                // `Next`.
                playback.Pick(option);
            } else {
                said.push_back(next.row->DialogIndex);
            }
        }
        ADD_FAILURE() << "the conversation never ends";
        return said;
    }
};

TEST_F(StoryChatTest, RowsSortIntoTheirListsByTheFirstRuleThatFits) {
    // Row 3 has both a Skip and an option, and Skip decides. Row 4 needs both its options to be a
    // choice; row 5 has one and joins the lines after the check, as row 6 does for its
    // HandelSphase of 1. The spaces around row 2's 0 do not matter, and row 7 belongs to another
    // task.
    const MianPoltChat chat = Story(
        "1,1,0,1,Ann,plain,,,\n"
        "2,1, 0 ,2,Me,plain with spaces,,,\n"
        "3,1,0,3,Me,answer and an option,7,5,\n"
        "4,1,0,4,Me,a choice,,5,6\n"
        "5,1,0,5,Me,a choice with one option,,5,\n"
        "6,1,1,1,Ann,after the check,,,\n"
        "7,2,0,1,Bob,another task,,,\n");
    EXPECT_THAT(Places(chat.chatList), ElementsAre("1", "2"));
    EXPECT_THAT(Places(chat.skipList), ElementsAre("3"));
    EXPECT_THAT(Places(chat.selectList), ElementsAre("4"));
    EXPECT_THAT(Places(chat.CheakAfteList), ElementsAre("5", "1"));
    // "Me" speaks the last plain line, but gives way to the other speaker.
    EXPECT_EQ(chat.npcName, "Ann");
}

TEST_F(StoryChatTest, TheLastOwnerOfThePlainLinesNamesTheChat) {
    struct Case {
        std::string rows;
        std::string name;
    };
    // Bob speaks before Ann's last line, so Ann wins. "Me" is used when nobody else has a plain
    // line: in the third case Ann's row has a Skip and so is an answer. With no plain line at all
    // the name is empty.
    const Case cases[] = {
        {"1,1,0,1,Me,a,,,\n2,1,0,2,Ann,b,,,\n3,1,0,3,Bob,c,,,\n4,1,0,4,Ann,d,,,\n", "Ann"},
        {"1,1,0,1,Me,a,,,\n2,1,0,2,Me,b,,,\n", "Me"},
        {"1,1,0,1,Me,a,,,\n2,1,0,2,Ann,b,3,,\n", "Me"},
        {"1,1,1,1,Ann,after,,,\n", ""},
    };
    for (const Case& test : cases) {
        // Each case brings its own table, so the game starts again before it is loaded.
        Restart();
        EXPECT_EQ(Story(test.rows).npcName, test.name) << test.rows;
    }
}

/// Lines 1 to 3, a choice at 4 between the answers 5 and 6, and the plain lines that follow.
constexpr std::string_view kBranches =
    "1,1,0,1,Ann,a,,,\n2,1,0,2,Me,b,,,\n3,1,0,3,Ann,c,,,\n4,1,0,4,Me,,,5,{}\n"
    "5,1,0,5,Me,yes,7,,\n6,1,0,6,Me,no,8,,\n7,1,0,7,Ann,after yes,,,\n8,1,0,8,Ann,bye,,,\n";

TEST_F(StoryChatTest, EachOptionPlaysItsAnswerAndTheLinesFromWhereItLeads) {
    struct Case {
        std::string_view second;  ///< The choice's second option.
        int option;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"6", 1, {"1", "2", "3", "5", "7", "8"}},
        {"6", 2, {"1", "2", "3", "6", "8"}},
        {"5", 1, {"1", "2", "3", "5", "7", "8"}},
        {"5", 2, {"1", "2", "3", "5", "7", "8"}},
    };
    for (const Case& test : cases) {
        Restart();
        std::string rows(kBranches);
        // The placeholder is replaced by hand and is two characters long.
        rows.replace(rows.find("{}"), 2, test.second);
        // Starts as true, so the check below also proves that the end of the chat has set it.
        bool stalled = true;
        EXPECT_EQ(Play(Story(rows), test.option, &stalled), test.said) << test.second << " " << test.option;
        EXPECT_FALSE(stalled);
    }
}

TEST_F(StoryChatTest, TheChoiceIsLabelledWithItsAnswersAndAMissingAnswerLeavesItsLabelEmpty) {
    MainPlotPlayback playback(
        Story("1,1,0,1,Ann,a,,,\n2,1,0,2,Me,,,3,9\n3,1,0,3,Me,yes,4,,\n4,1,0,4,Ann,b,,,\n"));
    // Takes the opening line out of the way; the choice is what follows it.
    playback.TakeFirst();
    const MainPlotPlayback::Step choice = playback.Next();
    ASSERT_EQ(choice.kind, MainPlotPlayback::Step::Choose);
    EXPECT_EQ(choice.optionOne, "yes");
    EXPECT_EQ(choice.optionTwo, "");
    EXPECT_EQ(playback.Next().kind, MainPlotPlayback::Step::Choose) << "it waits for the pick";

    // The first pick counts, although its answer is missing. Had the second replaced it, "yes"
    // would have been said next.
    playback.Pick(2);
    playback.Pick(1);  // a second press of a hidden button
    const MainPlotPlayback::Step after = playback.Next();
    EXPECT_EQ(after.kind, MainPlotPlayback::Step::Collect);
    EXPECT_TRUE(after.stalled);
}

TEST_F(StoryChatTest, AConversationThatNoRuleFitsEndsInTheCollectButton) {
    struct Case {
        std::string rows;
        std::vector<std::string> said;
    };
    // After the opening line at place 9 nothing fits, so the chat stalls. The other two cases have
    // no plain line to open with and end at once.
    const Case cases[] = {
        // The opening line is said whatever its place; line 3 is never reached.
        {"1,1,0,9,Ann,first,,,\n2,1,0,3,Ann,gap,,,\n", {"9"}},
        {"", {}},
        {"1,1,1,1,Ann,only after,,,\n", {}},
    };
    for (const Case& test : cases) {
        Restart();
        bool stalled = false;
        EXPECT_EQ(Play(Story(test.rows), 1, &stalled), test.said) << test.rows;
        // A chat counts as stalled only if it had begun; one with nothing to say ends normally.
        EXPECT_EQ(stalled, !test.said.empty()) << test.rows;
    }
}

class EntrustChatTest : public DataTest {
protected:
    void SetUp() override {
        // Task 1 has a full script at Index 0 and five one-line variants at 1 to 5. Here 0 stands
        // for no Skip, and only the first row names the client in NpcName. Rows 5 and 11 have
        // HandelSphase 1 and are said after the check.
        UseTable("EntrustTaskDialogConfig",
                 "id,TaskId,HandelSphase,Index,DialogIndex,Skip,OptionOne,OptionTwo,Dialog,Name,NpcName\n"
                 "1,1,0,0,1,0,,,hello,Cora,Cora\n"
                 "2,1,0,0,2,0,,,hi,Me,\n"
                 "3,1,0,0,3,0,4,5,,Me,\n"
                 "4,1,0,0,4,6,,,yes,Me,\n"
                 "5,1,1,0,1,0,,,thanks,Cora,\n"
                 "6,1,0,1,1,0,,,again,Cora,\n"
                 "7,1,0,2,1,0,,,again,Cora,\n"
                 "8,1,0,3,1,0,,,again,Cora,\n"
                 "9,1,0,4,1,0,,,again,Cora,\n"
                 "10,1,0,5,1,0,,,again,Cora,\n"
                 "11,1,1,3,1,0,,,bye,Cora,\n");
        LoadStartedGame();
    }

    // `met` holds the names of clients the player knows already; it decides between the first
    // variant and the later ones.
    static VipTaskChat Chat(std::vector<std::string> met) {
        VisitorInfoData visitors;
        visitors.nameList = std::move(met);
        return *BusinessBuyChatData(TaskTypeEnum::Entrust, 1, visitors).vipTaskChat;
    }
};

TEST_F(EntrustChatTest, AFirstMeetingAlwaysPlaysTheFirstVariantAndALaterOneNever) {
    // The later variant may differ from draw to draw, so one pass would prove little.
    for (int draw = 0; draw < 20; ++draw) {
        const VipTaskChat first = Chat({});
        EXPECT_EQ(first.dialogIndex, 0);
        // Rows 1 and 2 are plain, row 3 is the choice, row 4 has a Skip and row 5 follows the
        // check.
        EXPECT_EQ(first.chatList.size(), 2u);
        EXPECT_EQ(first.selectList.size(), 1u);
        EXPECT_EQ(first.skipList.size(), 1u);
        EXPECT_EQ(first.finshkAfteList.size(), 1u);
        EXPECT_EQ(first.npcName, "Cora");
        // Knowing somebody else does not count; the client's own name must be in the list.
        EXPECT_EQ(Chat({"Dawn"}).dialogIndex, 0) << "a client not met yet";

        const VipTaskChat later = Chat({"Cora"});
        EXPECT_GE(later.dialogIndex, 1);
        EXPECT_LE(later.dialogIndex, 5);
        ASSERT_EQ(later.chatList.size(), 1u);
        // The line must come from the variant that was drawn, and no line of another may be mixed
        // in.
        EXPECT_EQ(later.chatList[0]->Index, std::to_string(later.dialogIndex));
    }
}

TEST_F(EntrustChatTest, AScriptWithoutAClientIsEmptyOnceAnyoneHasBeenMet) {
    VisitorInfoData visitors;
    visitors.nameList = {"Cora"};
    // The table has no rows for task 2, so there is no client's name to look for among those met.
    const VipTaskChat chat = *BusinessBuyChatData(TaskTypeEnum::Entrust, 2, visitors).vipTaskChat;
    EXPECT_THAT(chat.chatList, IsEmpty());
    EXPECT_THAT(chat.npcName, IsEmpty());

    // This overload takes the task and the variant directly, with no visitors and no draw: task 1,
    // Index 3 leads to row 11, "bye".
    const VipTaskChat closing = *BusinessBuyChatData(1, 3).vipTaskChat;
    ASSERT_EQ(closing.finshkAfteList.size(), 1u);
    EXPECT_EQ(closing.finshkAfteList[0]->Dialog, "bye");
    EXPECT_EQ(closing.npcNameList.size(), 1u);
}

}  // namespace
}  // namespace game
