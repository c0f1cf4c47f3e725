#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "game/missions/schedule/TaskRewards.h"

namespace game {

/// The three places in which a row or the popup shows a task's rewards, each with an "Image" and a
/// "RewardText". Two rewards stand in the first two, a lone one in the third.
struct RewardSlots {
    /// Sprite paths, and what stands before an amount.
    struct Look {
        std::string_view money;
        std::string_view diamond;
        std::string_view exp;
        std::string_view sign;

        std::string_view GetRewordSprite(AWARD_TYPE type) const;
    };

    void SetReword(const TaskScheduleConfig& row, const Look& look) const;

    std::array<Ref<Node>, 3> slots;
};

}  // namespace game
