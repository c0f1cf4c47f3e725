#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The progress of an achievement.
struct HonorData {
    bool isShow = false;  ///< It has been presented to the player.
    std::int64_t currentNum = 0;
    bool isUnlock = false;
};
BOOST_DESCRIBE_STRUCT(HonorData, (), (isShow, currentNum, isUnlock))

struct AchieveMentData {
    OrderedMap<std::string, std::shared_ptr<HonorData>> achievementDatas;
};
BOOST_DESCRIBE_STRUCT(AchieveMentData, (), (achievementDatas))

}  // namespace game
