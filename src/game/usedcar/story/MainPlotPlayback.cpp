/*
 * Steps through a story chat by comparing a cursor, the place expected next, with the front rows
 * of the chat's lists. Rows leave the lists as they are used, so a playback runs once. TakeFirst
 * comes first and sets the cursor for Next, which the caller repeats; after a choice, Pick must
 * move the cursor to the chosen answer before Next goes on.
 */
#include "game/usedcar/story/MainPlotPlayback.h"

#include "game/usedcar/story/DialogCells.h"

namespace game {

namespace {

using DialogCells::Number;
using DialogCells::Trim;

/// The text of the first answer at that place, or none.
std::string AnswerAt(const MianPoltChat::Rows& answers, const std::string& place) {
    const auto found =
        std::ranges::find_if(answers, [&](const TaskDialogConfig* row) { return row->DialogIndex == place; });
    return found != answers.end() ? (*found)->Content : std::string();
}

}  // namespace

const TaskDialogConfig* MainPlotPlayback::TakeFirst() {
    index = 1;
    if (chat.chatList.empty()) return nullptr;
    const TaskDialogConfig* first = chat.chatList.front();
    chat.chatList.erase(chat.chatList.begin());
    // The second place is expected now, whatever place the opening row itself gives.
    index = 2;
    return first;
}

MainPlotPlayback::Step MainPlotPlayback::Next() {
    // A repeated call while the choice is open carries no row and no option texts; only the first
    // one does.
    if (choosing) return {.kind = Step::Choose};
    // The plain lines decide the end: once they run out, a choice or answer still waiting is not
    // played, so the table needs a plain line after them.
    if (chat.chatList.empty()) return {};
    const TaskDialogConfig* plain = chat.chatList.front();
    if (Number(plain->DialogIndex) == index) {
        chat.chatList.erase(chat.chatList.begin());
        ++index;
        return {.kind = Step::Say, .row = plain, .isLast = chat.chatList.empty()};
    }
    if (!chat.selectList.empty() && Number(chat.selectList.front()->DialogIndex) == index) {
        const TaskDialogConfig* choice = chat.selectList.front();
        ++index;
        choosing = true;
        return {.kind = Step::Choose,
                .row = choice,
                .optionOne = AnswerAt(chat.skipList, choice->OptionOne),
                .optionTwo = AnswerAt(chat.skipList, choice->OptionTwo)};
    }
    if (isSkip && !chat.skipList.empty()) {
        const TaskDialogConfig* answer = nullptr;
        for (const TaskDialogConfig* row : chat.skipList) {
            if (Number(row->DialogIndex) == index) answer = row;
        }
        // An option whose answer is missing ends the conversation as a step that nothing fits.
        if (answer == nullptr) return {.stalled = true};
        index = Number(answer->Skip).value_or(index);
        // Drops a plain line that the second option jumps over. If its answer's Skip is 7 and the
        // front line stands at 6, that line goes and 7 is expected next. Options leading to the
        // same answer share their lines, so nothing is dropped.
        if (!isSkipIndexSame && selectIndex == 2 && !chat.chatList.empty() &&
            Number(chat.chatList.front()->DialogIndex).value_or(index) < index) {
            chat.chatList.erase(chat.chatList.begin());
        }
        chat.skipList.erase(chat.skipList.begin());
        isSkip = false;
        return {.kind = Step::Answer, .row = answer};
    }
    return {.stalled = true};
}

void MainPlotPlayback::Pick(int option) {
    if (!choosing || chat.selectList.empty()) return;
    const TaskDialogConfig* choice = chat.selectList.front();
    // Replaces the step that Next made past the choice; that one remains only if the option's cell
    // holds no number.
    index = Number(option == 1 ? choice->OptionOne : choice->OptionTwo).value_or(index);
    isSkip = true;
    isSkipIndexSame = Trim(choice->OptionOne) == Trim(choice->OptionTwo);
    selectIndex = option;
    chat.selectList.erase(chat.selectList.begin());
    choosing = false;
}

}  // namespace game
