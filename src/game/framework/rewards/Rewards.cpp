/*
 * Credits a reward through the game data and answers what a view needs to show it. Both overloads
 * send money to EarnMoney() and the rest to Count(), the big-number one after turning its amount
 * into a whole number.
 */
#include "game/framework/rewards/Rewards.h"

#include "game/data/GameDataMgr.h"

namespace game::Rewards {

namespace {

/// The kinds other than money, which are counted in whole numbers.
GrantedReward Count(AWARD_TYPE type, std::int64_t count) {
    GameDataMgr& data = GameDataMgr::Instance();
    switch (type) {
        case AWARD_TYPE::DIAMOND: {
            // Read before the credit: with 50 diamonds and a grant of 20, `before` is 50.
            const GrantedReward granted{type, static_cast<double>(data.Diamond())};
            data.CreditDiamond(count);
            return granted;
        }
        case AWARD_TYPE::POPULARITY: {
            const GrantedReward granted{type, static_cast<double>(data.Popularity())};
            data.CreditPopularity(count);
            return granted;
        }
        case AWARD_TYPE::PART_3: {
            const GrantedReward granted{type, static_cast<double>(data.CarPart3())};
            data.CreditCarPart3(count);
            return granted;
        }
        default: return {type};
    }
}

}  // namespace

GrantedReward Grant(AWARD_TYPE type, const BigNumber& amount) {
    GrantedReward granted{type};
    if (type == AWARD_TYPE::MONEY) {
        GameDataMgr::Instance().EarnMoney(amount);
    } else {
        granted = Count(type, GameUtils::ListToNum(amount));
    }
    // Set after the branches, because the assignment from Count() replaces the whole struct and
    // would clear it.
    granted.fromBigNumber = true;
    return granted;
}

GrantedReward Grant(AWARD_TYPE type, std::int64_t amount) {
    if (type != AWARD_TYPE::MONEY) return Count(type, amount);
    GameDataMgr::Instance().EarnMoney(amount);
    return {type};
}

}  // namespace game::Rewards
