#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

/// The opening of a window. A window that appears while a finger is down waits, unseen and untouchable,
/// until the press has ended, so that it neither covers what the player is pressing nor takes the
/// release; and no window takes input until its opening is over. `UIMgr` gives one to every window.
class WindowOpening : public Component {
public:
    /// The shortest opening, for a window whose code moves it in rather than a clip.
    static constexpr Seconds kLeastOpening = 0.25f;

    /// Whether a press of the player's is under way.
    static bool IsFingerDown();
    /// Whether `window` is still waiting for the press to end.
    static bool IsHeldBack(const Node& window);

private:
    void OnCreate() override;
    Task Open();
    /// Keeps the window hidden and out of reach, whatever its own code set meanwhile.
    void HoldBack();
    void Reveal();
    Seconds OpeningLength() const;

    Ref<CanvasGroup> group;
    Ref<Animator> animator;
    std::string clip;  ///< The opening clip, which starts again once the window is revealed.
    float clipSpeed = 1;
    bool takesHits = true;
    bool heldBack = false;
};

}  // namespace game
