#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

/// `None` twinkles at a random pace, `luckyTurn` at a steady one.
enum class StarShineType { None, luckyTurn };

/// Makes the image beside it twinkle: it fades out, fades in, and stays for one more step.
class StarShineComp : public Component {
public:
    void Init(StarShineType type);
    /// True holds the star fully lit; false lets it twinkle on.
    void SetState(bool lit);

private:
    enum class Phase { FadeOut, FadeIn, Stay };

    void OnDispose() override { tween.Kill(); }
    void Twinkle();

    StarShineType curType = StarShineType::None;
    Phase phase = Phase::FadeOut;
    Tween tween;
};

}  // namespace game
