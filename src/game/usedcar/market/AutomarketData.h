#pragma once

#include <boost/describe.hpp>

#include "game/data/GameTypes.h"
#include "game/framework/money/BigNumber.h"

namespace game {

/// A buy slot, a sale slot or the record of a sale.
struct UsedCarItemData {
    enum class STATE { LOCKED, EMPTY, FULL, UNOPEN };
    BOOST_DESCRIBE_NESTED_ENUM(STATE, LOCKED, EMPTY, FULL, UNOPEN)

    static constexpr int kNoCar = -1;
    /// A buy slot offers a car for the first part of each cycle, then waits.
    static constexpr int kCycleSeconds = 540;
    static constexpr int kOfferSeconds = 180;

    /// A buy slot that opens: it offers a car from now.
    void UnlockBuyModel();
    void UnlockSellModel() { state = STATE::EMPTY; }
    /// Catches a buy slot up with the time that passed since its cycle began.
    void CheckState();
    /// Empties the slot, keeping what it was bought and asked for and its cycle.
    void ChangeEmptyData();
    /// A new day: a slot that is open offers a car again.
    void ResetData();
    /// Bought or given up: the next offer comes when the empty part of the cycle has passed.
    void OnBuy();
    /// Fills the slot with the car of another; its asking price starts at the suggested one.
    void CopyData(const UsedCarItemData& itemData);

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

    /// A car of catalogue row `carIndex`, or of a row within the player's reach for `kAnyCar`.
    void Init(int carIndex);
    /// Its age, faults and prices, from the catalogue price and the player's popularity.
    void InitData(int carIndex);
    /// Its price as new and its base value, from its age and faults, the price factor of the player's
    /// popularity and the catalogue's price.
    void PriceAt(float factor, int cataloguePrice);
    /// One to three distinct faults, the first a skill that the player has.
    void RandomRepairId();

    /// The suggested sale price: more for each of its faults that the player can mend.
    std::int64_t sellMoney() const;
    /// Whether the player can mend every one of its faults.
    bool isEarn() const;
    /// The names of its faults, in order, to translate; empty for a fault whose item is missing.
    std::vector<std::string> GetFaultName() const;
    /// The service kind of fault `index`, or NONE past the last.
    SERVICE_TYPE Type(std::size_t index) const;
    /// The item id of fault `index`, or empty past the last.
    std::string Id(std::size_t index) const;

    static constexpr int kAnyCar = 999;
};
BOOST_DESCRIBE_STRUCT(UseCarWareHouseData, (),
                      (carIndex, yearNum, faultNum, buyMoney, newCarPrice, currSellMoney, recyclePrice,
                       repairState, faultId))

/// The used-car market.
struct AutomarketData {
    static constexpr int kSlots = 6;

    AutomarketData();

    /// The first 04:00 after the last daily reset.
    DateTime NextReset() const;
    /// When a market window opens: a new day resets the buy slots and today's figures, else the buy
    /// slots catch up with the time that passed.
    void CheckDatas();
    /// Whether every unlocked warehouse position holds a car.
    bool IsFull() const;
    /// The sale slots that wait for a car.
    int SellParkingNum() const;
    /// Copies a car onto sale slot `index` when that slot is empty.
    void AddSellItem(const UsedCarItemData& itemData, std::size_t index);
    /// A buyer comes to one car that stands on its showcase and whose wait is over.
    void UpdateSaleChat();
    /// Whether a buyer waits at any car on sale.
    bool IsChat() const;
    /// The sale slots that are not locked.
    int UnlockSellItemsCount() const;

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

struct TaskCardInfoConfig;

/// A car offered in the check scene, with the row that prices it there. It lives as long as the scene;
/// the car that is bought becomes the warehouse's own.
struct RecycleCarData {
    /// `carIndex` is the catalogue row.
    explicit RecycleCarData(int carIndex);

    std::shared_ptr<UseCarWareHouseData> data;
    bool isCheck = false;  ///< The player has inspected it.
    int star = -1;
    const TaskCardInfoConfig* config = nullptr;
};

}  // namespace game
