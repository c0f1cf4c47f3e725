#include "drive/Tutorial.h"

#include <fmt/format.h>

#include "drive/Sight.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/UIMgr.h"

namespace drive {
namespace {

constexpr double kLongestSilence = 60;
constexpr double kTimeToStart = 1;

bool IsRunning() {
    return game::UIMgr::Instance().UIGuildContent->ChildCount() > 0;
}

bool IsWaiting() {
    const game::GuideData& state = game::GameDataMgr::Instance().playerData->guideData;
    return !state.isStart || !state.guideTYPEs.empty();
}

Ref<Node> AskedFor() {
    if (const Ref<Node> highlight = FindShown("GuideCtrl/GuideButton")) return highlight;
    return FindShown("GuideCtrl/Npc_Dialoge/Dialogue_BG/NextTips");
}

}  // namespace

int FollowTutorials(Stepper& game, Hand& hand, std::optional<int> tapLimit) {
    int taps = 0;
    while (IsRunning() || (IsWaiting() && game.RunUntil(&IsRunning, kTimeToStart))) {
        if (!game.RunUntil([] { return AskedFor() || !IsRunning(); }, kLongestSilence)) {
            throw Failure(fmt::format("the tutorial has asked for nothing in {} s", kLongestSilence));
        }
        const Ref<Node> target = AskedFor();
        if (!target) continue;
        if (taps == tapLimit) break;
        if (++taps > kMostTutorialTaps) throw Failure("the tutorial does not end");
        hand.TapAt(ScreenPosition(*target));
    }
    return taps;
}

}  // namespace drive
