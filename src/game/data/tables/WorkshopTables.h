#pragma once

#include "game/data/GameTypes.h"
#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// A service item. The ids are "1", "2", ... in the bay's item order.
struct WorkshopConfigBase : GameConfigDataBase {
    int Type = 0;
    std::string Name;
    std::string Des;
    std::string PictureName;
    std::string Animation;  ///< A `SkillAnimConfig` id.
    int Chance = 0;         ///< The weight with which a car needs this item.
    int UnlockLv = 0;       ///< The building star from which the item exists.
    int GetExp = 0;         ///< Building experience for each upgrade.
};
BOOST_DESCRIBE_STRUCT(WorkshopConfigBase, (GameConfigDataBase),
                      (Type, Name, Des, PictureName, Animation, Chance, UnlockLv, GetExp))

struct RepairConfig : WorkshopConfigBase {};
BOOST_DESCRIBE_STRUCT(RepairConfig, (WorkshopConfigBase), ())
struct PaintConfig : WorkshopConfigBase {};
BOOST_DESCRIBE_STRUCT(PaintConfig, (WorkshopConfigBase), ())
struct PerformanceConfig : WorkshopConfigBase {};
BOOST_DESCRIBE_STRUCT(PerformanceConfig, (WorkshopConfigBase), ())
struct WashConfig : WorkshopConfigBase {};
BOOST_DESCRIBE_STRUCT(WashConfig, (WorkshopConfigBase), ())
struct GasConfig : WorkshopConfigBase {};
BOOST_DESCRIBE_STRUCT(GasConfig, (WorkshopConfigBase), ())
struct RestaurantConfig : WorkshopConfigBase {};
BOOST_DESCRIBE_STRUCT(RestaurantConfig, (WorkshopConfigBase), ())

/// A level of a service item. The id is "<item>_<level>", with levels from 0 and no gaps.
struct SkillLvupConfigBase : GameConfigDataBase {
    int type = 0;
    int level = 0;
    std::int64_t NeedMoney = 0;  ///< For the upgrade from this level.
    int NeedPopularity = 0;      ///< A player level, despite its name.
    int GetMoney = 0;            ///< For each car.
    int GetPopularity = 0;
    float WaitTime = 0;  ///< Seconds.
    int AddMoney = 0;
    int Parts = 0;  ///< Car parts for the upgrade from this level.
};
BOOST_DESCRIBE_STRUCT(SkillLvupConfigBase, (GameConfigDataBase),
                      (type, level, NeedMoney, NeedPopularity, GetMoney, GetPopularity, WaitTime, AddMoney,
                       Parts))

struct RepairSkillLvupConfig : SkillLvupConfigBase {};
BOOST_DESCRIBE_STRUCT(RepairSkillLvupConfig, (SkillLvupConfigBase), ())
struct PaintSkillLvupConfig : SkillLvupConfigBase {};
BOOST_DESCRIBE_STRUCT(PaintSkillLvupConfig, (SkillLvupConfigBase), ())
struct PerformanceSkillLvupConfig : SkillLvupConfigBase {};
BOOST_DESCRIBE_STRUCT(PerformanceSkillLvupConfig, (SkillLvupConfigBase), ())
struct WashSkillLvupConfig : SkillLvupConfigBase {};
BOOST_DESCRIBE_STRUCT(WashSkillLvupConfig, (SkillLvupConfigBase), ())
struct GasSkillLvupConfig : SkillLvupConfigBase {};
BOOST_DESCRIBE_STRUCT(GasSkillLvupConfig, (SkillLvupConfigBase), ())
struct RestaurantSkillLvupConfig : SkillLvupConfigBase {};
BOOST_DESCRIBE_STRUCT(RestaurantSkillLvupConfig, (SkillLvupConfigBase), ())

/// The id is the worker's id + 1.
struct WorkerConfig : GameConfigDataBase {
    int Playerid = 0;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(WorkerConfig, (GameConfigDataBase), (Playerid, Name))

/// A level of one worker; its index is its position among the rows with that `WID`.
struct WorkerLevelConfigBase : GameConfigDataBase {
    int Stage = 0;
    int Level = 0;
    std::string NeedMoney;  ///< Big-number text.
    int WID = 0;            ///< The worker's id + 1.
    std::int64_t Gold = 0;  ///< Added to the pocket's capacity.
};
BOOST_DESCRIBE_STRUCT(WorkerLevelConfigBase, (GameConfigDataBase), (Stage, Level, NeedMoney, WID, Gold))

struct WorkerLevelUpConfig : WorkerLevelConfigBase {
    float Reducetime = 0;  ///< Seconds cut from every service.
};
BOOST_DESCRIBE_STRUCT(WorkerLevelUpConfig, (WorkerLevelConfigBase), (Reducetime))

struct WorkersSkillLevelConfig : WorkerLevelConfigBase {
    float MoneyPromotionRatio = 0;  ///< Income x (1 + ratio).
};
BOOST_DESCRIBE_STRUCT(WorkersSkillLevelConfig, (WorkerLevelConfigBase), (MoneyPromotionRatio))

/// A tester's level is a position in this table.
struct TestWorkLevelUpConfige : GameConfigDataBase {
    int Type = 0;
    int Stage = 0;
    int Level = 0;
    std::int64_t NeedMoney = 0;
    float WaitTime = 0;  ///< Seconds.
    std::string Des;
    int WID = 0;
};
BOOST_DESCRIBE_STRUCT(TestWorkLevelUpConfige, (GameConfigDataBase),
                      (Type, Stage, Level, NeedMoney, WaitTime, Des, WID))

/// What building a place takes.
struct WorkerUnlockConfig : GameConfigDataBase {
    /// The values of `Type`.
    enum Kind {
        kTestStop,
        kRepair,
        kWash,
        kPaint,
        kPerformance,
        kPartsWarehouse,
        kOperationCenter,
        kCanteen,
        kGasStation
    };

    int Type = 0;
    int Index = 0;  ///< Which place of the kind, from 1.
    int Level = 0;  ///< The player level needed.
    int Time = 0;   ///< Seconds of construction.
    int Money = 0;

    /// The first row for that place, or null. `workIndex` counts from 0. The gas station's and the
    /// canteen's rows are read in table order, the n-th row of the kind being its n-th place.
    static const WorkerUnlockConfig* Find(SERVICE_TYPE type, int workIndex);
    static const WorkerUnlockConfig* Find(Kind kind, int workIndex = 0);

    // Seconds of construction; 0 without a row.
    static int TimeUnlockWorker(SERVICE_TYPE type, int workIndex);
    static int TimeParts();
    static int TimeOperate();
};
BOOST_DESCRIBE_STRUCT(WorkerUnlockConfig, (GameConfigDataBase), (Type, Index, Level, Time, Money))

/// The ids are "1" repair, "2" wash, "3" paint, "4" performance, "5" test station, "6" canteen and
/// "7" gas station. The lists have one entry for each star.
struct WorkShopBuildingLevelStar : GameConfigDataBase {
    int Type = 0;
    std::vector<int> LvStarExp;
    std::vector<std::string> Icon;
    std::vector<int> NeedMoney;
};
BOOST_DESCRIBE_STRUCT(WorkShopBuildingLevelStar, (GameConfigDataBase), (Type, LvStarExp, Icon, NeedMoney))

/// The weights of a car needing one, two or three services. The id is the number of staffed kinds.
struct ServiceCountConfig : GameConfigDataBase {
    int Count = 0;
    int One = 0;
    int Two = 0;
    int Three = 0;
};
BOOST_DESCRIBE_STRUCT(ServiceCountConfig, (GameConfigDataBase), (Count, One, Two, Three))

/// The player levels that open things. Only row "1" is read.
struct ServiceUnlockConfig : GameConfigDataBase {
    int Wash = 0;
    int Paint = 0;
    int Performance = 0;
    int Show = 0;
    int Part = 0;
    int Operation = 0;
};
BOOST_DESCRIBE_STRUCT(ServiceUnlockConfig, (GameConfigDataBase),
                      (Wash, Paint, Performance, Show, Part, Operation))

struct SkillAnimConfig : GameConfigDataBase {
    int Animation = 0;  ///< The worker's animation state.
    std::string Prop;
    std::string Dec;
    bool IsUp = false;  ///< The lift raises the car meanwhile.
};
BOOST_DESCRIBE_STRUCT(SkillAnimConfig, (GameConfigDataBase), (Animation, Prop, Dec, IsUp))

/// The player levels, by rising threshold.
struct ShengwanLv : GameConfigDataBase {
    int lv = 0;
    int Shengwang = 0;  ///< The popularity from which the level holds.
    int ShowBase = 0;   ///< The car show's base income.
    int MaxMoney = 0;
    std::string NewModule;  ///< The feature that opens at this level.
};
BOOST_DESCRIBE_STRUCT(ShengwanLv, (GameConfigDataBase), (lv, Shengwang, ShowBase, MaxMoney, NewModule))

/// The income bonus in percent for each car grade. Only row "1" is read.
struct CarQualityConfig : GameConfigDataBase {
    int C = 0;
    int B = 0;
    int A = 0;
    int S = 0;
    int SS = 0;
};
BOOST_DESCRIBE_STRUCT(CarQualityConfig, (GameConfigDataBase), (C, B, A, S, SS))

}  // namespace game
