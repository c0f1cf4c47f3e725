#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

struct MissionConfig : GameConfigDataBase {
    std::string Name;
    std::string Des;
    int Initial = 0;
    int Target = 0;
    int GetMoeny = 0;
    int GetDiamoend = 0;
    std::string PicName;
};
BOOST_DESCRIBE_STRUCT(MissionConfig, (GameConfigDataBase),
                      (Name, Des, Initial, Target, GetMoeny, GetDiamoend, PicName))

/// The ids are "1", "2", ... in table order.
struct DailyConfig : GameConfigDataBase {
    std::string Name;
    std::string Des;
    int RewardDemoend = 0;
    int RewardMoney = 0;
    int Target = 0;
    std::string PicName;
};
BOOST_DESCRIBE_STRUCT(DailyConfig, (GameConfigDataBase),
                      (Name, Des, RewardDemoend, RewardMoney, Target, PicName))

struct AchievementConfig : GameConfigDataBase {
    std::string Name;
    std::string Condition;
    std::string Des;
    int Initial = 0;
    int Target = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementConfig, (GameConfigDataBase), (Name, Condition, Des, Initial, Target))

/// A milestone.
struct MilepostConfig : GameConfigDataBase {
    std::string Name;
    std::string Des;
    int Target = 0;
    int GetMoeny = 0;
    int GetDiamoend = 0;
    std::string PicName;
};
BOOST_DESCRIBE_STRUCT(MilepostConfig, (GameConfigDataBase),
                      (Name, Des, Target, GetMoeny, GetDiamoend, PicName))

struct TaskAssistantConfig : GameConfigDataBase {
    std::string Name;
    std::string Des;
    int Initial = 0;
    int Target = 0;
    int GetMoeny = 0;
    int GetDiamoend = 0;
    std::string PicName;
    int JumpType = 0;      ///< Where the go-to button leads.
    int WorkerNum = 0;     ///< The place that it leads to.
    std::vector<int> Map;  ///< The map stages in which the step shows.
};
BOOST_DESCRIBE_STRUCT(TaskAssistantConfig, (GameConfigDataBase),
                      (Name, Des, Initial, Target, GetMoeny, GetDiamoend, PicName, JumpType, WorkerNum, Map))

struct TaskRewardConfigBase : GameConfigDataBase {
    std::string Name;
    std::string Des;
    int Initial = 0;
    int Target = 0;
    int GetMoeny = 0;
    int GetDiamoend = 0;
    int GetCarPart = 0;
    std::vector<int> GetFragment;
};
BOOST_DESCRIBE_STRUCT(TaskRewardConfigBase, (GameConfigDataBase),
                      (Name, Des, Initial, Target, GetMoeny, GetDiamoend, GetCarPart, GetFragment))

/// A reputation reward.
struct ShengwanfRewardConfig : TaskRewardConfigBase {};
BOOST_DESCRIBE_STRUCT(ShengwanfRewardConfig, (TaskRewardConfigBase), ())

/// A challenge reward.
struct TiaozhanRewardConfig : TaskRewardConfigBase {
    std::string Type;  ///< "1" perfect service, "2" race win, "3" used-car sale.
};
BOOST_DESCRIBE_STRUCT(TiaozhanRewardConfig, (TaskRewardConfigBase), (Type))

/// A task of the schedule book.
struct TaskScheduleConfig : GameConfigDataBase {
    std::string Condition;  ///< The ids of the tasks to finish first, joined by "|".
    int NeedLevel = 0;
    std::string Type;  ///< A `TASK_TYPE`, which gives `X`, `Y` and `T` their meaning.
    std::string Desc;
    std::string X;
    std::string Y;
    std::string T;
    std::string Calc;
    std::string Pic;
    int Diam = 0;
    int Money = 0;
    int Exp = 0;  ///< Popularity.
    int Multiple = 0;
};
BOOST_DESCRIBE_STRUCT(TaskScheduleConfig, (GameConfigDataBase),
                      (Condition, NeedLevel, Type, Desc, X, Y, T, Calc, Pic, Diam, Money, Exp, Multiple))

/// A stage of the schedule book's progress bar.
struct TaskScheduleProgressRewordConfig : GameConfigDataBase {
    int state = 0;
    int TaskCount = 0;   ///< Beyond those of the earlier stages.
    int RewordType = 0;  ///< 1 diamonds, 2 money, 3 popularity, 4 car parts.
    int RewordCount = 0;
};
BOOST_DESCRIBE_STRUCT(TaskScheduleProgressRewordConfig, (GameConfigDataBase),
                      (state, TaskCount, RewordType, RewordCount))

/// The id is the day of the sign-in, "1" to "7".
struct LoginConfig : GameConfigDataBase {
    int RewardType = 0;
    int RewardNum = 0;
    bool IsHighlight = false;
};
BOOST_DESCRIBE_STRUCT(LoginConfig, (GameConfigDataBase), (RewardType, RewardNum, IsHighlight))

/// The day's spins of the lucky wheel, in order.
struct LuckyTurntableDiamondConcumeConfig : GameConfigDataBase {
    int UseCount = 0;
    int CDTime = 0;   ///< Minutes.
    int Consume = 0;  ///< Diamonds.
};
BOOST_DESCRIBE_STRUCT(LuckyTurntableDiamondConcumeConfig, (GameConfigDataBase), (UseCount, CDTime, Consume))

/// A sector of the lucky wheel.
struct LuckyTurntableRewordConfig : GameConfigDataBase {
    int RewardType = 0;
    float RewardTextShowType = 0;  ///< The amount, or a car's id.
    int Weight = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyTurntableRewordConfig, (GameConfigDataBase),
                      (RewardType, RewardTextShowType, Weight))

}  // namespace game
