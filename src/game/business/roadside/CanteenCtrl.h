#pragma once

#include "game/business/roadside/RoadsideCtrl.h"

namespace game {

/// The drive-through canteen on "Canteen": four counters, each with its cook, where a customer
/// orders up to three dishes.
class CanteenCtrl : public RoadsideCtrl {
public:
    CanteenCtrl() : RoadsideCtrl(RoadsideKind::kCanteen) {}

private:
    /// After its panel has changed a counter: the next counter to build shows again.
    void UpdateScene(const UpdateSceneData& data) override;
    void SetCanteenScenes();
};

}  // namespace game
