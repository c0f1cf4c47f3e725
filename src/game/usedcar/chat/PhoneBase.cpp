/*
 * Builds the scrolling message list of a phone chat and animates the phone panel's entrance. Each
 * bubble is added as the last child of the scroll content; while it types, its scroll events come
 * back to UpdateScrollRect, which eases the list to its end. A single handle, coro, holds the
 * scroll task, so a new request replaces the running one.
 */
#include "game/usedcar/chat/PhoneBase.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/Layout.h"
#include "game/framework/widgets/TweenCurve.h"
#include "game/framework/windows/Window.h"
#include "game/usedcar/chat/Dialog.h"

namespace game {

namespace {

constexpr float kEaseShare = 0.1f;  ///< Of the way left, a frame.
constexpr float kOffScreen = 1400;

}  // namespace

void PhoneBase::OnCreate() {
    UICtrl::OnCreate();
    scrollRect = View<ScrollView>(scrollPath);
    scrollContent = scrollRect->Content();
    Listen(EventName::UPDATE_DIALOG_SCROLL, [this] { UpdateScrollRect(); });
}

void PhoneBase::RemoveEvent() {
    UICtrl::RemoveEvent();
    // Ends the scroll task together with the event listeners, so it doesn't go on working on the
    // list afterwards.
    coro.Stop();
}

Dialog& PhoneBase::Bubble(std::string_view prefab, std::string_view text, Action completion, bool isOverbg,
                          bool isLastIndex, std::string_view spriteName) {
    Node& bubble = ResMgr::Instantiate(prefab, scrollContent);
    bubble.SetAsLastSibling();
    Dialog& dialog = bubble.GetOrAdd<Dialog>();
    dialog.Init(text, std::move(completion), isOverbg, isLastIndex);
    dialog.SetSprite(spriteName);
    return dialog;
}

Dialog& PhoneBase::NpcChat(std::string_view text, Action completion, bool isOverbg, bool isLastIndex,
                           std::string_view spriteName) {
    return Bubble(kNpcBubble, text, std::move(completion), isOverbg, isLastIndex, spriteName);
}

Dialog& PhoneBase::PlayerChat(std::string_view text, Action completion, bool isOverbg, bool isLastIndex,
                              std::string_view spriteName) {
    return Bubble(kPlayerBubble, text, std::move(completion), isOverbg, isLastIndex, spriteName);
}

Node& PhoneBase::ShowStarChat() {
    Node& card = ResMgr::Instantiate(kStarCard, scrollContent);
    card.SetAsLastSibling();
    return card;
}

void PhoneBase::UpdateScrollRect() {
    if (IsClosing()) return;
    // Typing sends many requests; stopping the old task keeps two of them from moving the list at
    // once.
    coro.Stop();
    coro = StartTask(IE_UpdateScrollRect());
}

Task PhoneBase::IE_UpdateScrollRect() {
    // Waits until sizes set during this frame are in place, then checks the references again,
    // since they may have gone in the meantime.
    co_await EndOfFrame();
    if (!scrollContent || !scrollRect) co_return;
    Layout::Rebuild(*scrollContent);
    if (scrollContent->Size().y <= scrollRect->Viewport().Size().y) co_return;
    while (scrollRect->NormalizedPosition() > 0) {
        // Aiming at -0.1 rather than 0 lets the easing arrive: from 1 the next values are 0.89 and
        // 0.791, and from 0.01 it gives -0.001, which is set to 0. Aimed at 0, each step would
        // only shrink the rest by a tenth.
        const float next = std::lerp(scrollRect->NormalizedPosition(), -0.1f, kEaseShare);
        if (next <= 0) {
            scrollRect->SetNormalizedPosition(0);
            co_return;
        }
        scrollRect->SetNormalizedPosition(next);
        co_await NextFrame();
    }
}

// Takes 4 seconds in all. The tweens run beside this task, so each wait has to cover the length of
// the tween before it; the panel rests for 2 seconds between landing and shrinking into target.
// The group's alpha is not reset here, so it must start transparent for the fade to show.
Task PhoneBase::IE_DropIn(Ref<Node> panel, Ref<Node> target, Ref<CanvasGroup> group) {
    panel->SetLocalPosition({panel->LocalPosition().x, kOffScreen, 0});
    co_await Wait(0.4f);
    panel->SetActive(true);
    const Tween drop = TweenLocalY(*panel, 0, 0.5f);
    if (const Ref<TweenCurve> curve = panel->Get<TweenCurve>()) {
        drop.SetEase(curve->animationCurve);
    } else {
        drop.SetEase(Ease::OutBack);
    }
    co_await Wait(0.5f + 2);
    TweenPosition(*panel, target->Position(), 0.3f);
    TweenScale(*panel, 0.0f, 0.3f);
    co_await Wait(0.3f);
    panel->SetActive(false);
    TweenAlpha(*group, 1, 0.3f);
    co_await Wait(0.3f + 0.5f);
}

}  // namespace game
