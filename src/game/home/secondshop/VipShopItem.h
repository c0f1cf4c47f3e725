#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

struct PlayerVipData;

/// The gold or the platinum card: it runs for 30 days, pays on each of them and raises the income.
class VipShopItem : public UICtrl {
public:
    enum class Card { Gold, Platinum };

    void Init(Card card);

private:
    struct Terms;

    PlayerVipData& Record() const;
    /// Starts the card, which costs nothing here, unless it runs already.
    void Buy();
    void Deliver();
    void Claim();
    void Refresh();

    const Terms* terms = nullptr;
};

}  // namespace game
