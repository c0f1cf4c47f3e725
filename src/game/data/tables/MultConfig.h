#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// A translation. The id is the Chinese text.
struct MultConfig : GameConfigDataBase {
    std::string English;
    std::string ChineseTraditional;
    int type = 0;
};
BOOST_DESCRIBE_STRUCT(MultConfig, (GameConfigDataBase), (English, ChineseTraditional, type))

}  // namespace game
