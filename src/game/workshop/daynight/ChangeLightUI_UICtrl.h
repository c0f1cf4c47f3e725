#pragma once

#include "game/framework/windows/UICtrl.h"

namespace engine {
class Text;
}

namespace game {

/// Shows how far the night has got, and skips the rest of it for a video. It closes at dawn.
class ChangeLightUI_UICtrl : public UICtrl {
public:
    void Init();
    /// Ends the night.
    void ADCallBack();

    Ref<Button> changeButton;

private:
    void OnCreate() override;
    void Tick() override { ShowClock(); }
    void ShowClock();

    Ref<Text> timeText;
    Ref<Node> progress;
    bool isChangeTime = false;  ///< It still follows the clock.
};

}  // namespace game
