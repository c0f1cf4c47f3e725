#pragma once

#include <boost/describe.hpp>
#include <map>

#include "game/Prelude.h"

namespace game {

/// A race car's progress.
struct CarData {
    int itemLevelIndex = 0;  ///< A position in `CarLevelUpConfig`.
    int stateValue = 100;    ///< Its condition, from 0 to 100.
};
BOOST_DESCRIBE_STRUCT(CarData, (), (itemLevelIndex, stateValue))

struct CarLevelUpdaData {
    std::map<std::string, CarData> carDatas;  ///< By `CarLevelUpConfig` id.
};
BOOST_DESCRIBE_STRUCT(CarLevelUpdaData, (), (carDatas))

}  // namespace game
