/*
 * Plays a tutorial's steps in order as coroutines on an overlay. RunSteps waits for a quiet
 * moment, awaits each step, and ends the tutorial when they are done or one throws. Steps are
 * built from speech and highlights, which wait frame by frame for a state that a button's listener
 * changes: awaitsTap for a line, the active state of guideBtn for a highlight. Close saves, fades
 * out and then tells GuideMgr, in that order.
 */
#include "game/tutorial/overlay/GuideCtrl.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/Window.h"
#include "game/framework/windows/WindowOpening.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/tutorial/GuideMgr.h"
#include "game/tutorial/overlay/Typewriter.h"

namespace game {

namespace {

constexpr Seconds kFirstStepDelay = 0.5f;
constexpr Seconds kShortestStep = 1;  ///< A tap on a line leaves no step sooner.
constexpr Seconds kPauseAfterLine = 0.2f;
constexpr Seconds kPauseAfterLetter = 2;
constexpr Seconds kPointerDelay = 0.5f;
constexpr Seconds kBgFadeTime = 0.5f;
constexpr float kBgStartAlpha = 0.5f;
constexpr float kSceneTargetSide = 250;

}  // namespace

void GuideCtrl::OnCreate() {
    UICtrl::OnCreate();
    guideController = GetNode().Add<GuideController>();
    speech = View("Npc_Dialoge").Add<SpeechPanel>();
    Bind(pointer, "GuidePointer");
    Bind(guideBtn, "GuideButton");
    Bind(dialogBtn, "Dialoge_Button");
    // The tap merely hides the button; Highlight sees that it is inactive and lets the step end.
    AddButtonListener("GuideButton", [this] { guideBtn->SetActive(false); });
    AddButtonListener("Dialoge_Button", &GuideCtrl::OnDialogClick);
    nextStepTime = Time::RealElapsed();
    // Until it shows something, the overlay leaves every tap to the game.
    GetNode().GetOrAdd<CanvasGroup>().takesHits = false;
}

// The steps

Task GuideCtrl::RunSteps() {
    co_await Wait(kFirstStepDelay);
    // A tutorial begins as a window does that opens by itself: not under a press, nor over a window.
    while (WindowOpening::IsFingerDown() || !UIMgr::Instance().CanDoGuide()) co_await NextFrame();
    GetNode().GetOrAdd<CanvasGroup>().takesHits = true;
    // Restarted here, so that the wait for a quiet screen does not count towards the first step's
    // shortest time.
    nextStepTime = Time::RealElapsed();
    try {
        for (Task& action : StepActions) {
            co_await std::move(action);
            NextStep();
        }
    } catch (const TargetMissing&) {
        // A missing target ends the tutorial quietly and skips the final "guide" report. Other
        // exceptions also end it, but are passed on.
        End();
        co_return;
    } catch (...) {
        End();
        throw;
    }
    End();
    if (script.reportId != 0) AnalyticsEvent::Track("guide", {{"guide_id", script.reportId}});
}

void GuideCtrl::NextStep() {
    nextStepTime = Time::RealElapsed();
    ++step;
    // Sent after a step has ended, with the number just raised: for a guideId of 100 the end of
    // the first step reports 101.
    AnalyticsEvent::Track("guide_dialogue", {{"dialogue_id", script.guideId + step}});
}

void GuideCtrl::End() {
    // Done comes first so that what it records is part of the save in Close.
    Done();
    Close();
}

void GuideCtrl::Close() {
    // Later calls return here, so the save, the fade and the hand-over happen once.
    if (std::exchange(isEnding, true)) return;
    // Taken off the queue before the save, or the saved queue could still hold a tutorial that is
    // over.
    GuideMgr::Instance().RemoveGuide(script.type);
    GameDataMgr::Instance().SavePlayerData();
    Hide();
    // The overlay stays until the fade has finished; only then does the scheduler hear of it and
    // perhaps start the next tutorial.
    DelayCall(kFadeTime, [this] {
        UICtrl::Close();
        GuideMgr::Instance().CloseGuide(script.type, true);
    });
}

void GuideCtrl::Hide() {
    HideNPC();
    FadePointer(0);
    guideController->Clear(kFadeTime);
    guideBtn->SetActive(false);
    dialogBtn->SetActive(false);
    HideBg();
    HideLetter();
}

// Speech

Task GuideCtrl::CommonSay(Speaker speaker, std::string text) {
    co_await Speak(speaker, std::move(text));
    // If a hurried line is complete 0.4 s into the step, this pause lasts until 0.6 s and the loop
    // below holds on until 1 s. Only then does a tap count.
    if (isSpedUp) co_await WaitRealTime(kPauseAfterLine);
    while (Time::RealElapsed() - nextStepTime < kShortestStep) co_await NextFrame();

    speech->ShowNextTips(true);
    awaitsTap = true;
    while (awaitsTap) co_await NextFrame();
    dialogBtn->SetActive(false);
}

Task GuideCtrl::Announce(Speaker speaker, std::string text) {
    co_await Speak(speaker, std::move(text));
    co_await WaitRealTime(kPauseAfterLine);
    dialogBtn->SetActive(false);
}

Task GuideCtrl::Speak(Speaker speaker, std::string text) {
    // Reset for each line, so that every line can be hurried once.
    isSpedUp = false;
    dialogBtn->SetActive(true);
    return speech->Say(speaker, LanMgr::GetStr(text));
}

void GuideCtrl::OnDialogClick() {
    // A tap either ends a finished line or, once per line, hurries one that is being typed. Other
    // taps are ignored and make no sound.
    if (awaitsTap) {
        awaitsTap = false;
    } else if (speech->IsTyping() && !std::exchange(isSpedUp, true)) {
        speech->SpeedUp();
    } else {
        return;
    }
    SoundMgr::PlaySound(Sound::Button);
}

// Highlights

Task GuideCtrl::Show(Ref<Node> widget, Finger finger, float margin) {
    guideController->Dim(kFadeTime);
    co_await Wait(kFadeTime);
    // Checked after the dimming, because the widget may have been hidden or destroyed in the
    // meantime. Its bounds are measured afterwards for the same reason.
    if (!Need(widget).IsActive()) throw TargetMissing();
    const Rect bounds = Canvas::ScreenRect(*widget);
    const Rect area{bounds.min - margin, bounds.max + margin};
    co_await Highlight(area, GuideType::Rect, finger);
}

Task GuideCtrl::ShowScenePointer(Ref<Node> target) {
    guideController->Dim(kFadeTime);
    co_await Wait(kFadeTime);
    // Half the screen is added to move the origin from the centre to the corner, as Highlight
    // expects; it subtracts the same amount again to place the button.
    const Vec2 center = GameUtils::GetUIItemPositon(Need(target)) + kScreenSize / 2.0f;
    // The square has sides of 250, and the circle goes through its corners, so the hole ends with
    // a radius of about 177.
    const Rect area{center - kSceneTargetSide / 2, center + kSceneTargetSide / 2};
    co_await Highlight(area, GuideType::Circle, Finger::Above);
}

Task GuideCtrl::Highlight(Rect screenArea, GuideType shape, Finger finger) {
    // Out of the player's reach, it would wait for ever.
    const Vec2 center = screenArea.Center();
    // Clamping changes a point that lies off the screen, so a centre at x = -5 becomes 0 and no
    // longer matches.
    if (center != glm::clamp(center, Vec2(0), kScreenSize)) throw TargetMissing();

    // The button gets its place and size before Guide is called, because the hole is cut from the
    // button's own geometry.
    guideBtn->SetAnchoredPosition(center - kScreenSize / 2.0f);
    guideBtn->SetSize(screenArea.Size());
    guideController->Guide(*guideBtn, shape);
    co_await Wait(kPointerDelay);

    pointer->SetAnchoredPosition(guideBtn->AnchoredPosition());
    // The hand is placed and turned before the edge test, which measures its images as they now
    // lie.
    PointFrom(finger);
    // A hand that the screen's edge would cut comes from the other side.
    if (!IsWhollyOnScreen(*pointer)) PointFrom(finger == Finger::Above ? Finger::Below : Finger::Above);
    FadePointer(1);
    // Activated last, so a tap made while the hole is still opening does not end the step.
    guideBtn->SetActive(true);
    while (guideBtn->IsActiveSelf()) co_await NextFrame();
}

void GuideCtrl::PointFrom(Finger finger) {
    pointer->SetLocalEuler(Vec3(finger == Finger::Above ? 180 : 0, 0, 0));
}

bool GuideCtrl::IsWhollyOnScreen(const Node& hand) {
    const Rect screen{Vec2(0), kScreenSize};
    for (const Ref<Image>& image : hand.GetAllInChildren<Image>()) {
        const Rect rect = Canvas::ScreenRect(image->GetNode());
        // With both opposite corners inside, the whole rectangle is inside. One image that sticks
        // out is enough to turn the hand round.
        if (!screen.Contains(rect.min) || !screen.Contains(rect.max)) return false;
    }
    return true;
}

void GuideCtrl::FadePointer(float alpha) {
    CanvasGroup& group = pointer->At<CanvasGroup>(".");
    // Stops a fade still running on the group, which would otherwise work against the new one when
    // Hide follows soon after a highlight.
    Tween::KillAll(group);
    TweenAlpha(group, alpha, kFadeTime);
}

// Story pictures

void GuideCtrl::SetBg(std::string_view name, bool anim) {
    Image& bg = View<Image>("Bg");
    bg.GetNode().SetActive(true);
    bg.sprite = GamePool::GetSprite(fmt::format("Sprite/Guider/{}.png", name));
    // Without the animation the picture must be set to full alpha here, as no tween will raise it.
    bg.color.a = anim ? kBgStartAlpha : 1;
    if (anim) TweenAlpha(bg, 1, kBgFadeTime);
}

void GuideCtrl::HideBg() {
    View("Bg").SetActive(false);
}

Task GuideCtrl::SetLetter(std::string text) {
    View("Letter").SetActive(true);
    const Tween typing = Typewrite(View<Text>("Letter"), LanMgr::GetStr(text));
    while (typing.IsAlive()) co_await NextFrame();
    co_await WaitRealTime(kPauseAfterLetter);
}

void GuideCtrl::HideLetter() {
    View("Letter").SetActive(false);
}

}  // namespace game
