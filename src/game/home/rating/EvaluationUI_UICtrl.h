#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// Asks the player to rate the game. A good rating ends the asking; otherwise it returns five levels on.
class EvaluationUI_UICtrl : public UICtrl {
public:
    static EvaluationUI_UICtrl& Open();
    /// Opens it when it is due and would interrupt nothing. The home screen asks once a second.
    static void OpenIfDue();

    void Close() override;

private:
    static constexpr int kStars = 5;

    void OnCreate() override;
    void OnStarClick(int index);
    void OnGotoEvaluation();

    int currentStar = kStars;
};

}  // namespace game
