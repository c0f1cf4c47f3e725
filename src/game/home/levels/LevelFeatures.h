#pragma once

#include "game/Prelude.h"

namespace game {

/// Something that opens at a player level.
struct LevelFeature {
    std::string key;      ///< Its name, before translation.
    std::string picture;  ///< A package path.
};

/// From `ShengwanLv::NewModule`; none for a level without a row.
std::vector<LevelFeature> FeaturesOfLevel(int level);

}  // namespace game
