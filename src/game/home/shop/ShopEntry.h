#pragma once

#include "game/framework/windows/AwardType.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

struct ShopData;

/// What the entries of the shop have in common.
class ShopEntry : public UICtrl {
protected:
    static ShopData& Record();
    /// What the workshop is thought to earn in so many minutes of play.
    static std::int64_t IncomeOf(int minutes);

    void Pay(AWARD_TYPE type, std::int64_t amount) const;
    void ShowAmount(std::string_view path, std::int64_t amount) const;
    /// Makes each child of the node at `path` twinkle.
    void Twinkle(std::string_view path) const;
};

}  // namespace game
