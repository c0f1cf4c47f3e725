/*
 * Plays tutorials by turns: steps the game until the tutorial's overlay shows something to tap,
 * taps the middle of it, and starts over. All it knows comes from the window manager's nodes and
 * the player's guide data, read anew each time, so it keeps no state but the count of taps.
 */
#include "drive/Tutorial.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/Sight.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/tutorial/overlay/GuideCtrl.h"

namespace drive {
namespace {

constexpr double kLongestSilence = 60;
constexpr double kTimeToStart = 1;

bool IsRunning() {
    return game::UIMgr::Instance().UIGuildContent->ChildCount() > 0;
}

/// A tutorial that has not begun because a window is open, such as one that opened by itself at a
/// launch just after the tutorial was started: it begins once the player closes the window.
bool IsHeldBack() {
    const game::UIMgr& windows = game::UIMgr::Instance();
    if (windows.CanDoGuide()) return false;
    return std::ranges::any_of(windows.UIGuildContent->Children(), [](const Ref<Node>& overlay) {
        const Ref<CanvasGroup> group = overlay->Get<CanvasGroup>();
        return group && !group->takesHits;
    });
}

// Either the guide has yet to be started or more tutorials are queued.
bool IsWaiting() {
    const game::GuideData& state = game::GameDataMgr::Instance().playerData->guideData;
    return !state.isStart || !state.guideTYPEs.empty();
}

/// The windows open and the tutorial's step, to say where a tutorial stalled.
std::string Stall() {
    const game::UIMgr& windows = game::UIMgr::Instance();
    std::vector<std::string> open;
    for (const Ref<Node>& content : {windows.UIContent, windows.OffLineContent})
        for (const Ref<Node>& window : content->Children())
            if (window->IsActiveSelf()) open.push_back(window->name);
    std::vector<std::string> steps;
    for (const Ref<Node>& overlay : windows.UIGuildContent->Children())
        if (const Ref<game::GuideCtrl> guide = overlay->Get<game::GuideCtrl>())
            steps.push_back(fmt::format("{} at step {}", overlay->name, guide->Step()));
    return fmt::format("windows open: [{}], tutorials: [{}]", fmt::join(open, ", "), fmt::join(steps, ", "));
}

// A highlighted button goes before the dialogue's tip when both are shown.
Ref<Node> AskedFor() {
    if (const Ref<Node> highlight = FindShown("GuideCtrl/GuideButton")) return highlight;
    return FindShown("GuideCtrl/Npc_Dialoge/Dialogue_BG/NextTips");
}

}  // namespace

int FollowTutorials(Stepper& game, Hand& hand, std::optional<int> tapLimit) {
    int taps = 0;
    // A tutorial that waits gets a second of play to put up its overlay; if none appears, the loop
    // ends.
    while (IsRunning() || (IsWaiting() && game.RunUntil(&IsRunning, kTimeToStart))) {
        if (!game.RunUntil([] { return AskedFor() || !IsRunning() || IsHeldBack(); }, kLongestSilence)) {
            throw Failure(
                fmt::format("the tutorial has asked for nothing in {} s; {}", kLongestSilence, Stall()));
        }
        const Ref<Node> target = AskedFor();
        // The wait can also end because the tutorial is over or held back. When it is over, the
        // loop's condition looks for a next one.
        if (!target) {
            if (IsHeldBack()) break;
            continue;
        }
        // Compared before the tap is counted, so a limit of 0 stops at the first request with 0
        // taps. An empty limit equals no count and never stops the loop.
        if (taps == tapLimit) break;
        if (++taps > kMostTutorialTaps) throw Failure("the tutorial does not end");
        hand.TapAt(ScreenPosition(*target));
    }
    return taps;
}

}  // namespace drive
