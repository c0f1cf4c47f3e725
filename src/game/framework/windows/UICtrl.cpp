/*
 * Takes a window from creation to its end. `OnCreate` maps the widgets that `View` finds by path.
 * `Close` drops the listeners, blocks input, starts the closing clip and leaves the rest to a
 * delayed `Finish`. Disposal gives the effects back and drops the listeners even when no `Close`
 * came before it.
 */
#include "game/framework/windows/UICtrl.h"

#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/GamePool.h"
#include "game/framework/resources/ResMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/text/LanTrans.h"
#include "game/framework/widgets/PointerTrigger.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

namespace {

constexpr Seconds kAnimatedClose = 0.5f;
constexpr Seconds kPlainClose = 0.2f;

bool IsClosingClip(const std::string& name) {
    return name == "CloseUI" || name == "CloseUI_Item" || name == "CloseUI70";
}

}  // namespace

void UICtrl::OnCreate() {
    MapWidgets(GetNode(), "", view);
    for (const auto& [path, widget] : view) {
        // Only the texts present at creation get a translator here; rows added later are not in
        // `view`.
        if (widget->Get<Text>()) widget->GetOrAdd<LanTrans>();
    }
    animator = GetNode().Get<Animator>();
}

void UICtrl::OnDispose() {
    // The pool may be gone already; the effects are then destroyed here instead.
    const Ref<GamePool> pool = GamePool::Existing();
    for (const Ref<Node>& effect : std::exchange(uiEffects, {})) {
        if (pool) {
            pool->RecoveryUIEffect(effect);
        } else if (effect) {
            effect->Destroy();
        }
    }
    RemoveEvent();
    StopAllTasks();
}

Node& UICtrl::View(std::string_view path) const {
    const auto widget = view.find(path);
    if (widget == view.end())
        throw std::out_of_range(fmt::format("{} has no widget {}", GetNode().name, path));
    return *widget->second;
}

void UICtrl::SetText(std::string_view path, std::string text) const {
    View<Text>(path).text = std::move(text);
}

void UICtrl::Register(Button& button, Action onClick) {
    button.AddListener(std::move(onClick));
    // One entry is enough for a button with several listeners, since `RemoveEvent` clears them all
    // at once.
    if (std::ranges::find(buttons, Ref<Button>(button)) == buttons.end()) buttons.emplace_back(button);
}

void UICtrl::RemoveEvent() {
    for (const Ref<Button>& button : std::exchange(buttons, {})) {
        if (button) button->RemoveAllListeners();
    }
    // The flag spares a window that never listened the call to the event manager, and makes the
    // second run, at disposal after a close, do nothing.
    if (std::exchange(listens, false)) EventMgr::Instance().RemoveListeners(this);
}

Node& UICtrl::PlayEffect(std::string_view effName) {
    const Ref<GamePool> pool = GamePool::Existing();
    Node& effect = pool ? pool->GetUIEffect(effName)
                        : ResMgr::Instantiate(fmt::format("Effects/UIEffects/{}.prefab", effName),
                                              UIMgr::Instance().UIEffectContent);
    // A node that is listed already is not added again, so it goes back to the pool once.
    if (std::ranges::find(uiEffects, Ref<Node>(effect)) == uiEffects.end()) uiEffects.emplace_back(effect);
    return effect;
}

void UICtrl::RemoveEffect(Ref<Node> effect) {
    // An effect that this window does not list is left alone.
    if (effect && std::erase(uiEffects, effect) > 0) effect->Destroy();
}

void UICtrl::CloseThen(Action call) {
    if (IsClosing()) return;
    afterClose = std::move(call);
    Close();
}

void UICtrl::Close() {
    if (IsClosing()) return;
    RemoveEvent();
    RefuseInput();
    if (animator) PlayClosingClip();
    // An animator without a closing clip still gets the longer wait of 0.5 seconds.
    closing = DelayCall(animator ? kAnimatedClose : kPlainClose, [this] { Finish(); });
}

/// Reaches the window's rows and cards too, whose listeners are their own.
void UICtrl::RefuseInput() {
    GetNode().GetOrAdd<CanvasGroup>().interactable = false;
    for (const auto& trigger : GetNode().GetAllInChildren<PointerTrigger>()) trigger->SetEnabled(false);
}

void UICtrl::PlayClosingClip() {
    const std::vector<std::string> clips = animator->ClipNames();
    const auto clip = std::ranges::find_if(clips, IsClosingClip);
    if (clip != clips.end()) animator->Play(*clip);
}

void UICtrl::Finish() {
    // Set before the callback, so that `IsClosing` holds and a `Close` from inside it does
    // nothing, whatever state the delayed task is in.
    finished = true;
    CallGuarded(afterClose);

    Node& window = GetNode();
    // Has to come before `WasLastWindow`, which counts a window as gone only once it is being
    // destroyed.
    window.Destroy();
    const Ref<UIMgr> windows = UIMgr::Existing();
    const Ref<GameMgr> game = GameMgr::Existing();
    if (windows && game && windows->WasLastWindow(window) && !game->DoEvent()) game->CheckGuide();
}

}  // namespace game
