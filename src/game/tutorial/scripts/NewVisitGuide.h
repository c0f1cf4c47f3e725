#pragma once

#include "game/tutorial/scripts/FeatureGuide.h"

namespace game {

/// Once a car show slot is built and a car collected: showing that car on the first slot.
class NewVisitGuide : public FeatureGuide {
    void OnCreate() override;
    Task PointAtTheStand();
    Task ShowTheCar();
};

}  // namespace game
