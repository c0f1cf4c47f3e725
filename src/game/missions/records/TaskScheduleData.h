#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// An opened task of the schedule book.
struct TaskScheduleItem {
    std::string id;
    int current = 0;
    int total = 1;
    DateTime time = Time::Now();  ///< When it was opened, which orders the list.
    bool finish = false;
    bool reward = false;  ///< Claimed.
};
BOOST_DESCRIBE_STRUCT(TaskScheduleItem, (), (id, current, total, time, finish, reward))

struct TaskScheduleData {
    int curRewordStage = 0;                                            ///< Stage rewards claimed.
    OrderedMap<std::string, std::shared_ptr<TaskScheduleItem>> mDict;  ///< Every task ever opened.
};
BOOST_DESCRIBE_STRUCT(TaskScheduleData, (), (curRewordStage, mDict))

}  // namespace game
