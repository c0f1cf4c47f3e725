#pragma once

#include <optional>

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/records/NightTimeData.h"

namespace engine {
class Text;
}

namespace game {

/// The time of day on the home screen, with the button that skips the night. It also starts the cycle
/// when the player reaches its level.
class DayNightWidget : public UICtrl {
public:
    /// Opens the window that skips the night.
    static void OnChangeLight();

private:
    void OnCreate() override;
    void Tick() override { UpdataNightTime(); }

    void UpdataNightTime();
    void CheckUnlockChangeLight();
    void ChangeLightTime(NightTimeType phase) const;

    Ref<Node> widget;
    Ref<Text> sunLightText;
    Ref<Text> lightText;
    std::optional<float> shownMinutes;  ///< The minute that the clocks show, formatted again when it moves.
};

}  // namespace game
