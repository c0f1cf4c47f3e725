#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

struct BusinessItemData;

/// The board of VIP orders.
struct UsedCarBusinessData {
    enum class BusinessType { BUY = 1, TIMELIMIT_BUY = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(BusinessType, BUY, TIMELIMIT_BUY)
    enum class RewardType { MONEY = 1, CARPART = 2, DIAMOND = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(RewardType, MONEY, CARPART, DIAMOND)

    struct BissnessItemReward {
        RewardType type = RewardType::MONEY;
        std::int64_t num = 0;
    };

    /// Starts with two orders, for no car in particular: a new player has none to draw from.
    UsedCarBusinessData();

    /// Whether an accepted order is still looking for this car.
    bool HasThisTask(std::string_view carId) const;
    /// The next client that has no order on the board.
    int NameIndex();

    std::vector<std::shared_ptr<BusinessItemData>> itemDatas;
    int refreshTime = 1500;  ///< Seconds until the next order.
    int nameIndex = 0;       ///< A cursor into the clients' names.
};
BOOST_DESCRIBE_STRUCT(UsedCarBusinessData, (), (itemDatas, refreshTime, nameIndex))
BOOST_DESCRIBE_STRUCT(UsedCarBusinessData::BissnessItemReward, (), (type, num))

/// One order.
struct BusinessItemData {
    /// Offered, accepted, fulfilled, out of time, accepted with the clock running.
    enum class State { NEW, RUNNING, DONE, FAIL, TIME };
    BOOST_DESCRIBE_NESTED_ENUM(State, NEW, RUNNING, DONE, FAIL, TIME)

    static constexpr int kClientNames = 10;

    UsedCarBusinessData::BusinessType type = UsedCarBusinessData::BusinessType::BUY;
    int refreshTime = 0;  ///< Seconds left of `limitTime`.
    int limitTime = 0;
    std::vector<UsedCarBusinessData::BissnessItemReward> rewards{
        {UsedCarBusinessData::RewardType::MONEY, 10}};
    std::string carId = "999";  ///< The car wanted; "999" when the player has none to draw from.
    int targetNum = 0;
    int currentNum = 0;
    State state = State::NEW;
    int npcNameIndex = 0;
    std::int64_t useMoney = 0;   ///< Spent on the cars delivered.
    std::vector<int> carIndexs;  ///< The car ids that `carId` was drawn from.
    int totalCount = 0;
};
BOOST_DESCRIBE_STRUCT(BusinessItemData, (),
                      (type, refreshTime, limitTime, rewards, carId, targetNum, currentNum, state,
                       npcNameIndex, useMoney, carIndexs, totalCount))

}  // namespace game
