#pragma once

#include "game/tutorial/scripts/FeatureGuide.h"

namespace game {

/// When the first night falls: how to skip it. This once, that takes no video.
class NewNightGuide : public FeatureGuide {
    void OnCreate() override;
    Task OpenTheClock();
    Task SkipTheNight();
};

}  // namespace game
