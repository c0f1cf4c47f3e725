#pragma once

#include <boost/describe.hpp>

#include "game/framework/money/BigNumber.h"

namespace game {

/// A buy slot, a sale slot or the record of a sale.
struct UsedCarItemData {
    enum class STATE { LOCKED, EMPTY, FULL, UNOPEN };
    BOOST_DESCRIBE_NESTED_ENUM(STATE, LOCKED, EMPTY, FULL, UNOPEN)

    static constexpr int kNoCar = -1;

    int carIndex = 0;
    int yearNum = 0;
    int faultNum = 0;
    std::int64_t buyMoney = 0;   ///< The base value.
    std::int64_t sellMoney = 0;  ///< The suggested price.
    std::int64_t newCarPrice = 0;
    std::int64_t currSellMoney = 0;  ///< The asking price, or what it sold for.
    std::int64_t recyclePrice = 0;   ///< What the player paid.
    int highPriceCount = 0;          ///< Buyers who left over the price.
    int pro = 100;                   ///< The percentage of buyers who accept the asking price.
    bool isChat = false;             ///< A buyer is waiting.
    DateTime sellTime{1970, 1, 1};   ///< No buyer comes earlier.
    int failNum = 0;                 ///< Failed haggles in a row.
    DateTime updateTime;             ///< The start of a buy slot's cycle.
    int buylistType = 0;
    STATE state = STATE::LOCKED;
    bool canChat = false;  ///< The car is on its showcase.
};
BOOST_DESCRIBE_STRUCT(UsedCarItemData, (),
                      (carIndex, yearNum, faultNum, buyMoney, sellMoney, newCarPrice, currSellMoney,
                       recyclePrice, highPriceCount, pro, isChat, sellTime, failNum, updateTime, buylistType,
                       state, canChat))

/// A car that has been bought and is not on sale yet.
struct UseCarWareHouseData {
    enum class RepairState { UNREPAIR, REPAIRING, WASHING, WASHCOMPLETE, COMPLETE };
    BOOST_DESCRIBE_NESTED_ENUM(RepairState, UNREPAIR, REPAIRING, WASHING, WASHCOMPLETE, COMPLETE)

    int carIndex = 0;
    int yearNum = 0;
    int faultNum = 0;
    std::int64_t buyMoney = 0;
    std::int64_t newCarPrice = 0;
    std::int64_t currSellMoney = 0;
    std::int64_t recyclePrice = 0;
    RepairState repairState = RepairState::COMPLETE;
    std::vector<int> faultId;  ///< See `SkillCode`.
};
BOOST_DESCRIBE_STRUCT(UseCarWareHouseData, (),
                      (carIndex, yearNum, faultNum, buyMoney, newCarPrice, currSellMoney, recyclePrice,
                       repairState, faultId))

/// The used-car market.
struct AutomarketData {
    static constexpr int kSlots = 6;

    AutomarketData();

    /// Whether a buyer waits at any car on sale.
    bool IsChat() const;

    std::vector<std::shared_ptr<UsedCarItemData>> buyItemDatas;
    std::vector<std::shared_ptr<UsedCarItemData>> sellItemDatas;
    std::vector<std::shared_ptr<UsedCarItemData>> records;              ///< Today's sales.
    std::vector<std::shared_ptr<UseCarWareHouseData>> recycleCarDatas;  ///< The warehouse.
    std::vector<int> recycleCarUnlockPos{0, 1};
    DateTime updateTime{1970, 1, 1};  ///< The last daily reset.
    int todayBuyNum = 0;
    BigNumber todayUsedMoney;
    BigNumber todaySalesMoney;
    std::int64_t todayProfitMoney = 0;
    std::int64_t totalSellNum = 0;   ///< Cars sold, ever.
    std::int64_t recycleCarNum = 0;  ///< Cars bought, ever.
};
BOOST_DESCRIBE_STRUCT(AutomarketData, (),
                      (buyItemDatas, sellItemDatas, records, recycleCarDatas, recycleCarUnlockPos, updateTime,
                       todayBuyNum, todayUsedMoney, todaySalesMoney, todayProfitMoney, totalSellNum,
                       recycleCarNum))

}  // namespace game
