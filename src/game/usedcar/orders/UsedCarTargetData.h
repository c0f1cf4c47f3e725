#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

struct UseCarTaskConfig;

/// A task on the used-car task board.
struct UsedCarTargetData {
    static constexpr int kAnyCar = -1;
    // The values of `conditionNum`
    static constexpr int kNew = -1;
    static constexpr int kFulfilled = 0;
    static constexpr int kAccepted = 1;

    const UseCarTaskConfig* config = nullptr;
    int taskID = 0;
    int targetCarIndex = 0;
    int conditionNum = 0;
};
BOOST_DESCRIBE_STRUCT(UsedCarTargetData, (), (config, taskID, targetCarIndex, conditionNum))

}  // namespace game
