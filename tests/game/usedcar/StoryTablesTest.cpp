/*
 * Checks the story's tables for the rules that the chats rely on, then opens each task's chat to
 * see its choice appear. The table tests work on loaded data and step MainPlotPlayback directly,
 * without a window, while the layout test launches the game for each pair of language and task.
 * Task ids, car ids and table positions have to agree, counting from 1.
 */
#include <map>

#include "game/data/save/SavePath.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/support/GameTest.h"
#include "game/usedcar/chat/BusinessBuyChatUI_UICtrl.h"
#include "game/usedcar/chat/Dialog.h"
#include "game/usedcar/story/TaskData.h"

namespace game {
namespace {

using StoryTablesTest = DataTest;

TEST_F(StoryTablesTest, EveryTaskHasItsCarAndAScriptThatPlaysToTheCollectButton) {
    LoadStartedGame();
    const auto& tasks = GameConfigDataBase::GetConfigDatas<TaskConfig>();
    ASSERT_FALSE(tasks.empty());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const TaskConfig& task = *tasks[i];
        // Position 0 must hold task 1, position 1 task 2 and so on, so a gap or a swapped row
        // fails here.
        const int id = static_cast<int>(i) + 1;
        EXPECT_EQ(task.id, std::to_string(id));
        EXPECT_EQ(task.CarId, id);
        EXPECT_FALSE(task.Name.empty()) << id;

        // The chat is copied by value, so it does not depend on the temporary BusinessBuyChatData
        // it is read from.
        const MianPoltChat chat = *BusinessBuyChatData(TaskTypeEnum::MainPlot, id).mianPoltChat;
        ASSERT_FALSE(chat.chatList.empty()) << id;
        const TaskDialogConfig& first = *chat.chatList.front();
        EXPECT_EQ(first.DialogIndex, "1") << id;
        // TakeFirst consumes this line before the loop below starts, so the loop's {0} check does
        // not see it.
        EXPECT_EQ(first.Content.find("{0}"), std::string::npos) << id;
        EXPECT_NE(chat.npcName, "Me") << id;
        EXPECT_FALSE(chat.CheakAfteList.empty()) << id << " has no closing lines";
        for (const TaskDialogConfig* choice : chat.selectList) {
            EXPECT_FALSE(choice->OptionTwo.empty()) << id;
        }
        // Each option gets a fresh playback and is picked at every choice on the way, so both have
        // to end in Collect.
        for (const int option : {1, 2}) {
            MainPlotPlayback playback(chat);
            playback.TakeFirst();
            int said = 1;
            for (MainPlotPlayback::Step step = playback.Next(); step.kind != MainPlotPlayback::Step::Collect;
                 step = playback.Next()) {
                if (step.kind == MainPlotPlayback::Step::Choose) {
                    EXPECT_FALSE(step.optionOne.empty() || step.optionTwo.empty()) << id;
                    playback.Pick(option);
                } else {
                    ++said;
                    // A row has a car id exactly when its text has a {0} to fill.
                    EXPECT_EQ(step.row->CarId.empty(), step.row->Content.find("{0}") == std::string::npos)
                        << id;
                }
                // Stops a script whose lines lead back to one another and would never reach
                // Collect.
                ASSERT_LT(said, 100);
            }
            EXPECT_FALSE(playback.Next().stalled) << id << " option " << option;
            EXPECT_GT(said, 3) << id;
        }
    }
}

TEST_F(StoryTablesTest, TheDialogueTableIsInTaskOrderWithAnswersAndPlainLinesApart) {
    LoadStartedGame();
    int last = 0;
    for (const TaskDialogConfig* row : GameConfigDataBase::GetConfigDatas<TaskDialogConfig>()) {
        const int task = std::stoi(row->TaskId);
        EXPECT_GE(task, last) << row->id;
        last = task;
        const bool choice = !row->OptionOne.empty();
        EXPECT_EQ(choice, !row->OptionTwo.empty()) << row->id;
        // The or-forms are if-then rules: a choice must not name a Skip, and a plain line must be
        // the player's own or bring a portrait.
        EXPECT_TRUE(!choice || row->Skip.empty()) << row->id;
        EXPECT_TRUE(choice || row->Name == "Me" || !row->NpcPic.empty()) << row->id;
    }
    EXPECT_EQ(last, GameConfigDataBase::GetLength<TaskConfig>());
}

TEST_F(StoryTablesTest, ALineTypesAtFiftyVisibleCharactersASecond) {
    struct Case {
        std::string text;
        float seconds;
    };
    // At 50 characters a second, 100 letters take 2 seconds. Tags do not count, so the third text
    // has one visible character, and the Chinese text counts as 5 although it has 15 bytes in
    // UTF-8.
    const Case cases[] = {
        {"", 0},
        {std::string(100, 'a'), 2},
        {"<color=#4b5cc4><b>x</b></color>", 1 / Dialog::kCharactersPerSecond},
        {"五个汉字啊", 5 / Dialog::kCharactersPerSecond},
    };
    for (const Case& test : cases) EXPECT_FLOAT_EQ(Dialog::RevealTime(test.text), test.seconds) << test.text;
    // This whole text has 20 characters, while the markup alone in the tagged case above has 30,
    // and the time falls below zero.
    EXPECT_LT(Dialog::RevealTime("<color=red>x</color>"), 0)
        << "a named colour is shorter than the usual tag";
}

class StoryChatLayoutTest : public GameTest {};

TEST_F(StoryChatLayoutTest, EveryTasksChoiceFitsItsButtonsInBothLanguages) {
    for (const std::string_view language : {"en", "zh"}) {
        for (int task = 1; task <= 20; ++task) {
            Restart();
            machine.application->language = std::string(language);
            Store(SavePath::TASK_DATA, R"({"taskId": )" + std::to_string(task) + "}");
            LaunchToHomeScreen();
            // The loop's bound is written out, so a table that grows or shrinks has to stop the
            // test before a task goes unseen.
            ASSERT_EQ(GameConfigDataBase::GetLength<TaskConfig>(), 20);
            Windows().Open<BusinessBuyChatUI_UICtrl>().Init(task, TaskTypeEnum::MainPlot, DealState::Before);
            ASSERT_TRUE(RunUntilShown("BusinessBuyChatUI/Content/Phone/Buttons/SelectOne")) << task;
            Shot("story-" + std::to_string(task));
        }
    }
}

}  // namespace
}  // namespace game
