/*
 * Compares prices with what the player holds and takes them away, both through `GameDataMgr`.
 * `Pay` does not check again, so `Has` must have accepted the prices first.
 */
#include "game/framework/buying/Wallet.h"

#include "game/data/GameDataMgr.h"

namespace game::Wallet {

bool Has(const Price& price) {
    const GameDataMgr& data = GameDataMgr::Instance();
    switch (price.currency) {
        case Currency::Money: return GameUtils::Compare(data.Money(), price.amount);
        case Currency::Diamonds: return data.Diamond() >= GameUtils::ListToNum(price.amount);
        case Currency::Parts: return data.CarPart3() >= GameUtils::ListToNum(price.amount);
    }
    return false;
}

void Pay(std::span<const Price> prices) {
    GameDataMgr& data = GameDataMgr::Instance();
    for (const Price& price : prices) {
        // A free price is skipped, so it sets off no save or event in the owner.
        if (price.amount.IsZero()) continue;
        // Used for diamonds and parts; money is passed on as a `BigNumber`.
        const std::int64_t count = GameUtils::ListToNum(price.amount);
        switch (price.currency) {
            case Currency::Money: data.SpendMoney(price.amount); break;
            case Currency::Diamonds: data.SetDiamond(data.Diamond() - count); break;
            case Currency::Parts: data.SetCarPart3(data.CarPart3() - count); break;
        }
    }
}

}  // namespace game::Wallet
