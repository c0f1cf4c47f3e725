#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// A translation. The id is the Chinese text, or else an English one with its `Chinese`.
struct MultConfig : GameConfigDataBase {
    std::string English;
    std::string ChineseTraditional;
    int type = 0;
    std::string Chinese;  ///< Empty where the id is Chinese.
};
BOOST_DESCRIBE_STRUCT(MultConfig, (GameConfigDataBase), (English, ChineseTraditional, type, Chinese))

}  // namespace game
