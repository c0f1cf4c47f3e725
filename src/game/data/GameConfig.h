#pragma once

#include <array>
#include <map>

#include "game/framework/core/Singleton.h"

namespace game {

/// The camera's pan limits at its highest and lowest zoom, and the zoom limits.
struct CameraBound {
    float maxTop = 0;
    float maxBottom = 0;
    float maxLeft = 0;
    float maxRight = 0;
    float minTop = 0;
    float minBottom = 0;
    float minLeft = 0;
    float minRight = 0;
    float maxScale = 0;
    float minScale = 0;
};

/// A union's buff as `GameConfig` keeps it under the union's id, unlike `UnionBuff`, which names its
/// cars itself.
struct UnionBuffData {
    std::string BuffID;
    float effect = 0;
};

/// The buff for a combination of cars on show, as a row that names the cars, unlike `UnionBuffData`.
struct UnionBuff {
    std::string unionID;  ///< Five car ids, ascending and joined by "_".
    std::string BuffID;
    float effect = 0;
};

struct StageToConsume {
    int stage = 0;
    float num = 0;
};

struct TrafficFlowFromTime {
    int gameTime = 0;    ///< Seconds of play from which the entry holds.
    float flowTime = 5;  ///< Seconds.
    int waitNum = 5;
};

struct WorkerMoneyCapacity {
    std::int64_t num = 0;
    int multiple = 1;
};

/// A factor for the popularity below `popularity`.
struct PopularityStep {
    std::int64_t popularity = 0;
    float factor = 1;
};

/// The tuning values. They do not change while the game runs.
class GameConfig : public Singleton<GameConfig> {
public:
    using Range = std::array<float, 2>;

    GameConfig();

    // A new player's currencies
    std::int64_t money = 100000;
    std::uint64_t popularity = 0;
    std::int64_t diamond = 0;
    std::int64_t carPart = 0;

    // The map
    CameraBound cameraBoundThree{.maxTop = -50,
                                 .maxBottom = -58,
                                 .maxLeft = 37,
                                 .maxRight = 59,
                                 .minTop = 20,
                                 .minBottom = -98,
                                 .minLeft = 2,
                                 .minRight = 76,
                                 .maxScale = 126,
                                 .minScale = 50};
    // The map is seen from far away through a long lens, so a gesture's step covers this much more of it.
    float cameraDragGain = 3.5f;
    float cameraForwardGain = 1.35f;  ///< On top of that, up and down the screen, where the ground is aslant.
    float cameraZoomGain = 12;
    int unlockSceneTwo = 1000;
    int unlockSceneThree = 3000;

    // The popularity that opens each feature
    int unlockRacingNeedPopularty = 123;
    int unlockMarketNeedPopularty = 110;
    int unlockUsedCarMarketNeedPopularty = 110;
    int unlockGasStationNeedPopularty = 110;
    int unlockDiamondNeedPopularty = 110;
    int unlockADNeedPopularity = 15;

    // The workshop
    int skillLvLimit = 20;
    int workerLvLimit = 150;
    int buildingLvLimit = 3;
    int testShopLvLimit = 30;
    std::vector<StageToConsume> testingStageToConsume;      ///< By rising stage.
    std::vector<TrafficFlowFromTime> trafficFlowFromTimes;  ///< By rising play time.
    // Pocket capacities, by place
    std::vector<WorkerMoneyCapacity> repairMoneyCapacity;
    std::vector<WorkerMoneyCapacity> washMoneyCapacity;
    std::vector<WorkerMoneyCapacity> paintMoneyCapacity;
    std::vector<WorkerMoneyCapacity> performanceMoneyCapacity;

    // The home screen
    int ADUpdateTime = 60;  ///< Seconds between checks for a new ad offer.
    float huntP = 0.4f;     ///< The treasure hunt's chance factor.
    std::vector<PopularityStep> getMoneyByPopularty;

    // The side businesses
    int unlockUsedcarMarketNeedMoney = 50000;  ///< The price of the parts supermarket.
    // Percentages of a visit's income, by the car's grade and by the visitor's mood
    int car_SS_Quality_Per = 30;
    int car_S_Quality_Per = 25;
    int car_A_Quality_Per = 20;
    int car_B_Quality_Per = 15;
    int car_C_Quality_Per = 10;
    int satisfaction = 100;
    int dissatisfied = 50;
    std::vector<UnionBuff> unionBuffs;
    OrderedMap<std::string, UnionBuffData> unionBuffConfig;  ///< `unionBuffs` by id; the first one wins.

    // The used-car trade
    /// Cumulative chances that pick a buyer's row of `basePrice`.
    std::vector<float> character{0.01f, 0.05f, 0.1f, 0.7f, 0.95f, 1};
    /// A buyer's first offer, as a share of the price.
    std::vector<Range> basePrice{{0.01f, 0.4f}, {0.4f, 0.5f}, {0.5f, 0.6f},
                                 {0.6f, 0.7f},  {0.7f, 0.8f}, {0.8f, 0.9f}};
    /// By buyer: the chances of haggling on, and of raising the offer.
    std::vector<float> isContinue{1, 1, 1, 1, 1, 1};
    std::vector<float> isAddPrice{1, 1, 1, 1, 1, 1};
    /// How far an offer rises, by the band that it is in.
    std::vector<Range> addPrice{{0.25f, 0.5f}, {0.2f, 0.4f},   {0.15f, 0.3f}, {0.1f, 0.2f},
                                {0.05f, 0.1f}, {0.03f, 0.05f}, {0.01f, 0.02f}};
    /// Wear by age in years.
    std::vector<float> yearRotio{0, 0.11f, 0.22f, 0.33f, 0.43f, 0.53f, 0.63f, 0.73f, 0.82f, 0.91f, 1};
    /// The value kept, by the number of faults.
    std::vector<float> faultRatio{0.6f, 0.55f, 0.5f, 0.45f};
    std::vector<PopularityStep> usedCarByPolularty;
};

}  // namespace game
