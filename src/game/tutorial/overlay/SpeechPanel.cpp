/*
 * Fades the tutorial's speech bubble in and out, swaps the portraits and types the spoken line.
 * Say resets the bubble, starts the fades, hands the text to Typewrite and ends once the typing
 * tween is no longer alive. The group's alpha doubles as the record of whether the panel is
 * hidden.
 */
#include "game/tutorial/overlay/SpeechPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/overlay/Typewriter.h"

namespace game {

namespace {

constexpr float kSpedUp = 10;

/// Each has a portrait in the panel and a name tag on the bubble.
constexpr std::pair<Speaker, std::string_view> kSpeakers[] = {{Speaker::Woman, "Woman"},
                                                              {Speaker::Man, "Man"},
                                                              {Speaker::Common, "Common"},
                                                              {Speaker::Common2, "Common2"}};

}  // namespace

void SpeechPanel::OnCreate() {
    group = GetNode().GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    dialogText = GetNode().At<Text>("Dialogue_BG/Text");
    nextTipsGo = GetNode().At("Dialogue_BG/NextTips");
    ShowNextTips(false);
}

Task SpeechPanel::Say(Speaker speaker, std::string line) {
    // Read before FadeTo changes it. A panel caught half way through fading out, at 0.4 say,
    // counts as visible, so its next line starts without the wait.
    const bool isHidden = group->alpha == 0;
    typing.Kill();
    dialogText->text.clear();
    ShowNextTips(false);
    ShowPortrait(speaker, isHidden ? 0 : kFadeTime);
    FadeTo(1);
    if (isHidden) co_await Wait(kFadeTime);

    typing = Typewrite(*dialogText, std::move(line));
    while (IsTyping()) co_await NextFrame();
}

void SpeechPanel::SpeedUp() {
    typing.SetTimeScale(kSpedUp);
}

void SpeechPanel::Hide() {
    ShowNextTips(false);
    FadeTo(0);
}

void SpeechPanel::ShowPortrait(Speaker speaker, Seconds fadeTime) {
    const Node& nameTags = GetNode().At("Dialogue_BG/Names");
    for (const auto& [owner, name] : kSpeakers) {
        // Nobody matches no entry, so every tag goes off and every portrait fades out.
        const bool speaks = owner == speaker;
        nameTags.At(name).SetActive(speaks);

        Graphic& portrait = GetNode().At<Graphic>(name);
        if (!portrait.GetNode().IsActiveSelf()) portrait.color.a = 0;
        if (speaks) portrait.GetNode().SetActive(true);
        // The old tween must go first: if the woman speaks again while fading out, its completion
        // would switch her portrait off.
        Tween::KillAll(portrait);
        TweenAlpha(portrait, speaks ? 1 : 0, fadeTime).OnComplete({portrait, [&portrait, speaks] {
                                                                       portrait.GetNode().SetActive(speaks);
                                                                   }});
    }
}

void SpeechPanel::FadeTo(float alpha) {
    fade.Kill();
    fade = TweenAlpha(*group, alpha, kFadeTime);
}

}  // namespace game
