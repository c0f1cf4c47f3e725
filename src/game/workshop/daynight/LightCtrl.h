#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/framework/time/SecondBeat.h"
#include "game/workshop/records/NightTimeData.h"

namespace engine {
class Light;
}

namespace game {

/// Runs the clock of the day and colours the sun by it. Each new phase is announced with
/// `UPDATE_CARSHOU_STATE` (whether visitors come) and `UPDATA_ENTERNIAGHTTIME` (the `NightTimeType`).
class LightCtrl : public Component {
public:
    static constexpr int kFirstLevel = 7;  ///< The player level from which there are nights.

    /// Whether the night is under way, which slows the traffic.
    bool GetNightState() const;

private:
    void OnBegin() override;
    void Tick() override;

    Task SetUp();
    void ApplyPhase();
    void StartSunTween();
    void StartNightStages();
    Tween TweenSun(Color to, Seconds length);
    void OnSkipNight(NightTimeType skipped);
    void BeginNewDay();

    Ref<Light> mainLight;
    std::optional<NightTimeType> curType;  ///< The phase last applied; none in the first second.
    bool isOutMoon = false;                ///< The afternoon, in which the light turns warm.
    Tween mainColorTween;
    SecondBeat beat;
};

}  // namespace game
