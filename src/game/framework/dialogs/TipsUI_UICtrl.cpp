/*
 * Shows a toast by playing two clips on a timer in a coroutine, then hands the window back to
 * GamePool instead of closing it.
 */
#include "game/framework/dialogs/TipsUI_UICtrl.h"

#include "game/framework/pool/GamePool.h"

namespace game {

namespace {

constexpr Seconds kUsualStay = 0.95f;
constexpr Seconds kSlideOut = 0.6f;

}  // namespace

void TipsUI_UICtrl::OnCreate() {
    UICtrl::OnCreate();
    Bind(contentText, "Content/content_Text");
    Bind(anim, "Content");
}

void TipsUI_UICtrl::ShowTips(std::string text, Seconds hideTime) {
    contentText->text = std::move(text);
    // A hideTime of 0 or less means 0.95 s, so recycling comes after about 1.55 s.
    StartTask(ShowThenRecycle(hideTime > 0 ? hideTime : kUsualStay));
}

Task TipsUI_UICtrl::ShowThenRecycle(Seconds stay) {
    anim->Play("Tips");
    co_await Wait(stay);
    anim->Play("TipsClose");
    co_await Wait(kSlideOut);
    GamePool::Instance().RecycleTips(*this);
}

}  // namespace game
