/*
 * Fills the stepped tuning lists while the `GameConfig` singleton is built. `GameDataMgr` scans
 * them and takes the first entry that fits: popularity steps from the front, testing stages and
 * traffic entries from the back. Each of these lists must therefore stay in rising order, or an
 * entry out of place would hide its neighbours.
 */
#include "game/data/GameConfig.h"

namespace game {

GameConfig::GameConfig() {
    // A step's bound is exclusive: popularity 700 takes the factor 2 of the 800 step, and exactly
    // 800 already takes 3. From 4000 on, the last factor, 9, stays.
    getMoneyByPopularty = {{160, 1},  {233, 1},  {270, 1},  {331, 1}, {374, 1}, {411, 1},
                           {455, 1},  {500, 1},  {547, 1},  {600, 1}, {800, 2}, {1000, 3},
                           {1300, 4}, {1700, 5}, {2500, 7}, {4000, 9}};

    usedCarByPolularty = {{1300, 1},   {1700, 1.5f}, {2200, 2},   {2500, 2.5f}, {2700, 3},   {3200, 3.5f},
                          {3700, 4},   {4200, 4.5f}, {4700, 5},   {5200, 5.5f}, {5700, 6},   {6200, 6.5f},
                          {6700, 7},   {7200, 8},    {7700, 9},   {8200, 10},   {9700, 11},  {10200, 12},
                          {10700, 13}, {11200, 14},  {11700, 15}, {12200, 16},  {12700, 17}, {13200, 18},
                          {13700, 19}, {14200, 20},  {14700, 21}, {15200, 22},  {15700, 23}, {16200, 24},
                          {16700, 25}, {17200, 26},  {17700, 27}, {18200, 28},  {18700, 29}, {19200, 30},
                          {19700, 31}, {20200, 32},  {21200, 33}, {22200, 34}};

    // A stage past the last entry keeps that entry's value, so stage 4 consumes 5, as stage 3
    // does.
    testingStageToConsume = {{.stage = 1, .num = 1}, {.stage = 2, .num = 2}, {.stage = 3, .num = 5}};
    // Up to four waiting cars: with a fifth the spawner would overflow and stop reading this list.
    trafficFlowFromTimes = {{.gameTime = 0, .flowTime = 2.5f, .waitNum = 1},
                            {.gameTime = 300, .flowTime = 2, .waitNum = 2},
                            {.gameTime = 1200, .flowTime = 1.5f, .waitNum = 3},
                            {.gameTime = 3600, .flowTime = 1.2f, .waitNum = 4}};
    // A later place is staffed when the items already pay more, so its pocket starts larger.
    repairMoneyCapacity = {{50'000, 1},    {150'000, 1},   {500'000, 1},
                           {2'000'000, 1}, {7'500'000, 2}, {25'000'000, 2}};
    washMoneyCapacity = {{25'000, 1}, {300'000, 1}, {5'000'000, 2}};
    paintMoneyCapacity = {{100'000, 1}, {1'500'000, 1}, {15'000'000, 2}};
    performanceMoneyCapacity = {{400'000, 1}, {5'000'000, 1}, {40'000'000, 2}};

    for (const UnionBuff& buff : unionBuffs) {
        if (!unionBuffConfig.contains(buff.unionID))
            unionBuffConfig[buff.unionID] = {buff.BuffID, buff.effect};
    }
}

}  // namespace game
