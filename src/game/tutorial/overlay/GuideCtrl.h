#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/overlay/GuideController.h"
#include "game/tutorial/overlay/SpeechPanel.h"

namespace game {

/// The base of every tutorial, which plays its steps on the mask of `GuideController` when `GuideMgr`
/// starts it: the overlay, and what the steps are made of. A step is a task, and the next begins when
/// it ends. See docs/tutorials.md.
class GuideCtrl : public UICtrl {
public:
    /// From 0.
    int Step() const { return step; }
    /// Saves, fades out and hands over to the scheduler.
    void Close() override;

protected:
    static constexpr Seconds kFadeTime = SpeechPanel::kFadeTime;

    struct Script {
        GUIDE_TYPE type{};
        int guideId = 100;  ///< Each step but the first reports this plus its number.
        int reportId = 0;   ///< Reported at the end, unless it is 0.
    };

    /// Which side of its target the finger comes from.
    enum class Finger { Below, Above };

    /// An override calls this first, and then `Play`.
    void OnCreate() override;
    /// Plays the steps, and a last one that ends the tutorial.
    template <std::same_as<Task>... Steps>
    void Play(Script newScript, Steps... steps) {
        script = newScript;
        (StepActions.push_back(std::move(steps)), ...);
        StartTask(RunSteps());
    }
    /// Records that the tutorial is over, just before it is saved. It runs however the tutorial ends.
    virtual void Done() {}

    /// What a step cannot do without. When it is missing the tutorial ends, and so never blocks the game.
    template <class T>
    static T& Need(const Ref<T>& found) {
        if (!found) throw TargetMissing();
        return *found;
    }

    // Speech. `text` is the key of its translation. The first three end at the player's tap.
    Task WomanSay(std::string text) { return CommonSay(Speaker::Woman, std::move(text)); }
    Task ManSay(std::string text) { return CommonSay(Speaker::Man, std::move(text)); }
    Task CommonSay(Speaker speaker, std::string text);
    /// Ends by itself when the line has been typed.
    Task Announce(Speaker speaker, std::string text);
    void HideNPC() { speech->Hide(); }

    // Highlights. Each dims the screen, points, and ends at the player's tap, which the target never gets.
    Task Show(Ref<Node> widget, Finger finger, float margin = 0);
    Task ShowScenePointer(Ref<Node> target);

    // Story pictures
    void SetBg(std::string_view name, bool anim);
    void HideBg();
    /// Ends a moment after the last character.
    Task SetLetter(std::string text);
    void HideLetter();

    /// Everything fades out over `kFadeTime`. The overlay still takes every tap.
    void Hide();

private:
    struct TargetMissing {};

    Task RunSteps();
    void NextStep();
    void End();

    Task Speak(Speaker speaker, std::string text);
    void OnDialogClick();
    Task Highlight(Rect screenArea, GuideType shape, Finger finger);
    void PointFrom(Finger finger);
    static bool IsWhollyOnScreen(const Node& hand);
    void FadePointer(float alpha);

    Script script;
    std::vector<Task> StepActions;
    int step = 0;
    double nextStepTime = 0;  ///< When the step began, in real time.

    Ref<GuideController> guideController;
    Ref<SpeechPanel> speech;
    Ref<Node> pointer;
    Ref<Node> guideBtn;   ///< Catches the tap on a highlight; active only while one is awaited.
    Ref<Node> dialogBtn;  ///< The whole screen; active only while a line is spoken or awaits its tap.
    bool awaitsTap = false;
    bool isSpedUp = false;  ///< Then the complete line stands for a moment before a tap counts.
    bool isEnding = false;
};

}  // namespace game
