#pragma once

#include "game/tutorial/scripts/FeatureGuide.h"

namespace game {

/// At a collection from level 3: the billboard, whose level brings customers sooner. It points at the
/// board, opens its panel and buys a level for the player.
class NewBillBoardGuide : public FeatureGuide {
    void OnCreate() override;
    Task PointAtTheBoard();
    Task OpenThePanel();
    Task LevelItUp();
};

}  // namespace game
