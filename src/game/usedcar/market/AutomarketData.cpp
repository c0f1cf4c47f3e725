#include "game/usedcar/market/AutomarketData.h"

namespace game {

namespace {

std::vector<std::shared_ptr<UsedCarItemData>> Slots(std::initializer_list<UsedCarItemData::STATE> states) {
    std::vector<std::shared_ptr<UsedCarItemData>> slots;
    for (const auto state : states) slots.emplace_back(std::make_shared<UsedCarItemData>())->state = state;
    return slots;
}

}  // namespace

AutomarketData::AutomarketData() {
    using enum UsedCarItemData::STATE;
    buyItemDatas = Slots({EMPTY, EMPTY, LOCKED, LOCKED, LOCKED, LOCKED});
    sellItemDatas = Slots({EMPTY, LOCKED, LOCKED, LOCKED, UNOPEN, UNOPEN});
}

bool AutomarketData::IsChat() const {
    return std::ranges::any_of(sellItemDatas, [](const auto& slot) { return slot->isChat; });
}

}  // namespace game
