#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// The woman shows the player round, and the man is the player. Nobody is a narrator.
enum class Speaker { Nobody, Woman, Man, Common, Common2 };

/// The tutorial's speech bubble, with the portrait of whoever is talking.
class SpeechPanel : public Component {
public:
    static constexpr Seconds kFadeTime = 0.2f;

    /// Fades in if need be, and ends when `line`, which is already translated, has been typed.
    Task Say(Speaker speaker, std::string line);
    bool IsTyping() const { return typing.IsAlive(); }
    /// Types the rest of the line much faster.
    void SpeedUp();
    /// The marker that invites a tap.
    void ShowNextTips(bool shown) { nextTipsGo->SetActive(shown); }
    void Hide();

private:
    void OnCreate() override;
    void ShowPortrait(Speaker speaker, Seconds fadeTime);
    void FadeTo(float alpha);

    Ref<CanvasGroup> group;
    Ref<Text> dialogText;
    Ref<Node> nextTipsGo;
    Tween fade;
    Tween typing;
};

}  // namespace game
