/*
 * Plays a timed card from a template and tells its opener how it ended. `Open` adds the component,
 * `OnCreate` prepares the content and starts `Play`, and both the countdown and the close button
 * end in `Close`.
 */
#include "game/services/ads/AdCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/text/LanMgr.h"

namespace game {
namespace {

constexpr std::string_view kTemplate = "GUI/AdCard.prefab";
/// A longer frame was an absence, which is no watching.
constexpr Seconds kLongestFrame = 0.25f;

}  // namespace

Ref<AdCard> AdCard::Open(Action watched, Action closed) {
    // The caller must check for this empty result, since neither callback will run.
    if (!ResMgr::FindAsset(kTemplate)) return {};
    AdCard& card = ResMgr::Instantiate(kTemplate).Add<AdCard>();
    card.watched = std::move(watched);
    card.closed = std::move(closed);
    return card;
}

void AdCard::OnCreate() {
    Node& root = GetNode();
    root.survivesSceneChange = true;
    const Node& posters = root.At("Content/Posters");
    posters.Child(Random::Range(0, posters.ChildCount())).SetActive(true);
    for (const Ref<Text>& label : root.GetAllInChildren<Text>()) label->text = LanMgr::GetStr(label->text);
    // Game time is stopped while the card shows, so its animations must run on real time.
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>()) animator->realTime = true;

    root.At<Button>("Content/CloseButton").AddListener({this, &AdCard::Close});
    StartTask(Play());
}

Task AdCard::Play() {
    const Ref<Image> fill = GetNode().At<Image>("Content/Bar/Fill");
    const Ref<Text> countdown = GetNode().At<Text>("Content/Bar/Text");
    // Each frame adds at most 0.25 seconds, so a pause of 10 seconds cannot finish the card, which
    // takes at least 12 frames.
    for (Seconds played = 0; played < kLength; played += std::min(Time::RealDelta(), kLongestFrame)) {
        fill->fillAmount = played / kLength;
        countdown->text = fmt::format("{}", std::ceil(kLength - played));
        co_await NextFrame();
    }
    // `watched` runs before `closed`, and the close button skips it.
    CallGuarded(watched);
    Close();
}

void AdCard::Close() {
    GetNode().SetActive(false);
    GetNode().Destroy();
    closed();
}

}  // namespace game
