#pragma once

#include <boost/describe.hpp>

#include "game/data/GameTypes.h"

namespace game {

struct SkillLvupConfigBase;
struct WorkerLevelUpConfig;
struct WorkersSkillLevelConfig;

/// What a car brings in.
struct MoneyPopulerity {
    std::int64_t money = 0;
    int popularity = 0;
};

/// One worker and the place that it works in.
struct WorkerData {
    int buildingLevel = 1;  ///< The place's stars.
    int buildingExp = 0;
    int index = 0;                 ///< The worker's id; its table rows are those of id + 1.
    int levelIndex = 0;            ///< A position among its `WorkerLevelUpConfig` rows.
    int skillIndex = 0;            ///< A position among its `WorkersSkillLevelConfig` rows.
    std::vector<int> skillItemLv;  ///< The level of each item of its kind; 0 is not bought.
    game::SERVICE_TYPE SERVICE_TYPE = game::SERVICE_TYPE::REPAIR;
    std::int64_t currentMoney = 0;  ///< The pocket.

    /// The id of the worker in a kind's first place.
    static int FirstId(game::SERVICE_TYPE type);

    /// Sets up a new worker, who can do the first item of its kind and nothing else.
    void Init(game::SERVICE_TYPE type, int placeIndex);
    int ParkingIndex() const { return index - FirstId(SERVICE_TYPE); }

    /// The ids of an item's present and next level rows.
    std::string ItemId(int itemIndex) const;
    std::string NextId(int itemIndex) const;
    bool CanDo(game::SERVICE_TYPE type, int itemIndex) const;

    // The rows of its present levels. They throw for a tester, who has none.
    const WorkerLevelUpConfig& LevelRow() const;
    const WorkersSkillLevelConfig& SkillRow() const;
    const SkillLvupConfigBase& ItemRow(int itemIndex) const;

    /// What a job pays: all the learned items together, with the skill's share on top.
    std::int64_t JobRevenue() const;
    /// The average of the learned items.
    MoneyPopulerity GetRevenue() const;
};
BOOST_DESCRIBE_STRUCT(WorkerData, (),
                      (buildingLevel, buildingExp, index, levelIndex, skillIndex, skillItemLv, SERVICE_TYPE,
                       currentMoney))

using WorkerList = std::vector<std::shared_ptr<WorkerData>>;

}  // namespace game
