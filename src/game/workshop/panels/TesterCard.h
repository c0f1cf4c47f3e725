#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/HoldRepeat.h"
#include "game/workshop/upgrades/TesterUpgrade.h"

namespace game {

/// The card on the test station's panel that shows and sells one tester's level.
class TesterCard : public UICtrl {
public:
    explicit TesterCard(int tester) : tester(tester), upgrade(tester) {}

    Action onPressed;  ///< Whether or not that buys anything.
    Action onBought;

private:
    void OnCreate() override;
    void Tick() override;
    void ShowLevel();
    void ShowPrice();
    void OnLevelUp();

    int tester;
    TesterUpgrade upgrade;
    HoldRepeat hold;
    Tween filling;
};

}  // namespace game
