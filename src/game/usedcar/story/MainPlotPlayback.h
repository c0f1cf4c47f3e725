#pragma once

#include "game/usedcar/story/ChatScripts.h"

namespace game {

/// Walks a story conversation before the check: plain lines by their place, a choice between two
/// answers, and the answer's way on. The chat window says what it answers and waits between steps.
class MainPlotPlayback {
public:
    struct Step {
        enum Kind {
            Say,      ///< A plain line; `isLast` when no plain line is left after it.
            Choose,   ///< The two option buttons, labelled with the answers' texts.
            Answer,   ///< The picked option's answer line.
            Collect,  ///< The conversation is over: the collect button shows.
        };
        Kind kind = Collect;
        const TaskDialogConfig* row = nullptr;  ///< The line said.
        bool isLast = false;
        std::string optionOne, optionTwo;  ///< Text keys; empty for an option without an answer.
        bool stalled = false;              ///< Collect, because no rule fitted the step.
    };

    explicit MainPlotPlayback(MianPoltChat chat) : chat(std::move(chat)) {}

    /// The opening line, said whatever its place; null without plain lines.
    const TaskDialogConfig* TakeFirst();
    /// What the next step does. After `Choose` nothing follows until `Pick`.
    Step Next();
    /// The option button pressed: 1 or 2.
    void Pick(int option);
    bool IsChoosing() const { return choosing; }

    const MianPoltChat& Chat() const { return chat; }
    int Cursor() const { return index; }

private:
    MianPoltChat chat;
    int index = 1;  ///< The place of the line expected next.
    bool isSkip = false;
    bool isSkipIndexSame = false;
    int selectIndex = 0;
    bool choosing = false;
};

}  // namespace game
