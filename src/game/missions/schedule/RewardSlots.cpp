/*
 * Shows a task's rewards in three prepared slots, taking sprite paths and the amount's sign from
 * the caller's `Look`. `SetReword` hides all the slots before it fills any, because a row is
 * refilled for other tasks and would otherwise keep an old reward.
 */
#include "game/missions/schedule/RewardSlots.h"

#include "game/framework/core/Debug.h"
#include "game/framework/windows/Window.h"

namespace game {

namespace {

void Fill(Node& slot, const TaskScheduleUIItemData& reward, const RewardSlots::Look& look) {
    slot.SetActive(true);
    slot.At<Image>("Image").sprite = GamePool::GetSprite(look.GetRewordSprite(reward.type));
    slot.At<Text>("RewardText").text = fmt::format("{}{}", look.sign, reward.data);
}

}  // namespace

std::string_view RewardSlots::Look::GetRewordSprite(AWARD_TYPE type) const {
    if (type == AWARD_TYPE::MONEY) return money;
    return type == AWARD_TYPE::DIAMOND ? diamond : exp;
}

void RewardSlots::SetReword(const TaskScheduleConfig& row, const Look& look) const {
    for (const Ref<Node>& slot : slots) slot->SetActive(false);
    const std::vector<TaskScheduleUIItemData> rewards = RewardsOf(row);
    if (rewards.empty()) {
        Debug::LogError("当前配置表数据出错》》》》");
    } else if (rewards.size() == 1) {
        Fill(*slots[2], rewards[0], look);
    } else {
        // `RewardsOf` keeps the order money, experience, diamonds: without money, 20 experience
        // stands here and 5 diamonds in the next slot.
        Fill(*slots[0], rewards[0], look);
        Fill(*slots[1], rewards[1], look);
    }
}

}  // namespace game
