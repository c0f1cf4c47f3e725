#pragma once

#include "game/framework/buying/Offer.h"
#include "game/home/shop/ShopEntry.h"

namespace game {

struct NewcomerPackageData {
    int moneyCount = 0;  ///< Minutes of income.
    int diamCount = 0;
};

/// The newcomer gift: money, diamonds and the second tester, once, before that tester comes anyway.
class ShopGiftItem : public ShopEntry {
public:
    void Init(const NewcomerPackageData& gift);

private:
    /// Once, and only below the level that brings the second tester anyway.
    static Terms Ask();
    /// Takes the gift, which costs nothing, or refuses.
    void Buy();
    void Deliver();
    void ShowButton();

    NewcomerPackageData curdata;
    std::int64_t moneyNumber = 0;
};

}  // namespace game
