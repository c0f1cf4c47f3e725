#pragma once

#include "game/data/GameTypes.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// The buff of one car on show.
struct BuffData {
    std::string id;
    float effect = 0;
};

/// The bonuses of the diamond upgrades and of the cars on show, as ready numbers. They are fractions
/// unless they are `Seconds`. Nothing here is saved.
class BuffMgr : public Singleton<BuffMgr> {
public:
    /// Computes everything from the loaded records.
    void Init();
    /// After the player has bought a level of that diamond upgrade, counted from 0.
    void UpdateDiamondshop(int index);
    /// After the cars on show have changed.
    void InitCarshowBuff();

    /// The fraction by which a job of that kind is shortened.
    float ServiceTime(SERVICE_TYPE type) const;
    /// The key of the first union that the car belongs to, then that union's car ids; empty for none.
    static std::vector<std::string> UnionBuff(std::string_view carID);

    // Diamond upgrades
    float diamondMoveSpeed = 0;
    float diamondRestRevenue = 0;
    float diamondMarketRevenue = 0;
    float diamondGasRevenue = 0;
    float diamondADMoney = 0;
    Seconds diamondADTeam = 0;
    Seconds diamondDiamond = 0;  ///< Added to the double checkout.
    float diamondTestworkEfficiency = 0;
    float diamondRepairEfficiency = 0;
    float diamondWashEfficiency = 0;
    float diamondPaintEfficiency = 0;
    float diamondPerformanceEfficiency = 0;
    // Those that are discounts
    float diamondTestWorkerLevelup = 0;
    float diamondRepairWorkerLevelup = 0;
    float diamondWashWorkerLevelup = 0;
    float diamondPaintWorkerLevelup = 0;
    float diamondPerformanceWorkerLevelup = 0;
    float diamondRepairSkill = 0;
    float diamondWashSkill = 0;
    float diamondPerformanceSkill = 0;
    float diamondPaintSkill = 0;
    float diamondGasLevelup = 0;
    float diamondMarketLevelup = 0;
    float diamondAllRevenue = 0;

    // Cars on show. No income uses the profits.
    std::vector<BuffData> carshowBuffs;  ///< In slot order.
    float carshowTestingTime = 0;
    float carshowRepairTime = 0;
    float carshowWashTime = 0;
    float carshowPaintTime = 0;
    float carshowPerformanceTime = 0;
    float carshowRepairProfit = 0;
    float carshowWashProfit = 0;
    float carshowPaintProfit = 0;
    float carshowPerformanceProfit = 0;
    float carshowTotalTime = 0;
    float carshowTotalProfit = 0;
};

}  // namespace game
