#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// A level of a side business; its level index is a position in the table.
struct BusinessLevelConfigBase : GameConfigDataBase {
    int Type = 0;
    int Stage = 0;
    int Level = 0;
    std::int64_t NeedMoney = 0;  ///< For the next level.
    int GetMoney = 0;
};
BOOST_DESCRIBE_STRUCT(BusinessLevelConfigBase, (GameConfigDataBase),
                      (Type, Stage, Level, NeedMoney, GetMoney))

struct GasStationConfig : BusinessLevelConfigBase {};
BOOST_DESCRIBE_STRUCT(GasStationConfig, (BusinessLevelConfigBase), ())
struct AutoPartsMarketConfig : BusinessLevelConfigBase {};
BOOST_DESCRIBE_STRUCT(AutoPartsMarketConfig, (BusinessLevelConfigBase), ())

/// A level of the parts warehouse. The id is "1_<level>".
struct PartsConfig : GameConfigDataBase {
    int Stage = 0;
    int Level = 0;
    std::int64_t Income = 0;
    std::int64_t NeedMoney = 0;  ///< In row "1_1", the price of the building.
    std::string View;
    int Recover = 0;  ///< Car parts at each payout.
};
BOOST_DESCRIBE_STRUCT(PartsConfig, (GameConfigDataBase), (Stage, Level, Income, NeedMoney, View, Recover))

/// `WorkshopData::indexBillBoard` is a position in this table.
struct BillBoardConfig : GameConfigDataBase {
    int Stage = 0;
    int Level = 0;
    float Time = 0;              ///< Seconds cut from the interval between cars.
    std::int64_t NeedMoney = 0;  ///< The price of reaching this row.
    std::string Pic;
    std::string Model;
};
BOOST_DESCRIBE_STRUCT(BillBoardConfig, (GameConfigDataBase), (Stage, Level, Time, NeedMoney, Pic, Model))

/// The id is the number of renames so far.
struct ChangeBillBoardNameConfig : GameConfigDataBase {
    int UseCount = 0;
    int Consume = 0;  ///< Diamonds.
};
BOOST_DESCRIBE_STRUCT(ChangeBillBoardNameConfig, (GameConfigDataBase), (UseCount, Consume))

/// A member of the operation centre.
struct OperationCenterConfig : GameConfigDataBase {
    std::string MemberTypes;  ///< The post, "1" to "4".
    std::string Member;
    std::string Name;
    std::string Dec;
    int MoneyType = 0;  ///< 2 directly, 3 for diamonds.
    float NeedMoney = 0;
    std::string AdditionBuffType;
    float AdditionBuffValue = 0;
};
BOOST_DESCRIBE_STRUCT(OperationCenterConfig, (GameConfigDataBase),
                      (MemberTypes, Member, Name, Dec, MoneyType, NeedMoney, AdditionBuffType,
                       AdditionBuffValue))

/// A car-show slot. The id is its index + 1.
struct CarShowUnLookConfig : GameConfigDataBase {
    int NeedLevel = 0;
    int NeedMoney = 0;
    int BulidingCd = 0;  ///< Seconds of construction.
    int MaxLevel = 0;
};
BOOST_DESCRIBE_STRUCT(CarShowUnLookConfig, (GameConfigDataBase), (NeedLevel, NeedMoney, BulidingCd, MaxLevel))

/// The weights of the five showcases that a visitor may walk to.
struct BoothPropConfig : GameConfigDataBase {
    std::string Lv;
    float One = 0;
    float Two = 0;
    float Three = 0;
    float Four = 0;
    float Five = 0;
};
BOOST_DESCRIBE_STRUCT(BoothPropConfig, (GameConfigDataBase), (Lv, One, Two, Three, Four, Five))

struct VisitorConfig : GameConfigDataBase {
    std::string Name;
    float StayTime = 0;        ///< Seconds.
    std::string VisitorLevel;  ///< A grade letter.
    int TargetTruckSpace = 0;
};
BOOST_DESCRIBE_STRUCT(VisitorConfig, (GameConfigDataBase), (Name, StayTime, VisitorLevel, TargetTruckSpace))

struct VipVisitorConfig : GameConfigDataBase {
    std::string Name;
    float StayTime = 0;  ///< Seconds.
    std::string VisitorLevel;
    int TargetTrackSpace = 0;
    int RewardOrGiftingMoneyCount = 0;
    float NextCdTime = 0;  ///< Seconds until the next one.
    int VipTaskType = 0;
};
BOOST_DESCRIBE_STRUCT(VipVisitorConfig, (GameConfigDataBase),
                      (Name, StayTime, VisitorLevel, TargetTrackSpace, RewardOrGiftingMoneyCount, NextCdTime,
                       VipTaskType))

/// The weights of the visitor grades. The player level is a position in this table.
struct VisitorSpawConfig : GameConfigDataBase {
    std::string lv;
    int visitor_S = 0;
    int visitor_A = 0;
    int visitor_B = 0;
    int visitor_C = 0;
};
BOOST_DESCRIBE_STRUCT(VisitorSpawConfig, (GameConfigDataBase),
                      (lv, visitor_S, visitor_A, visitor_B, visitor_C))

struct VisitorWordConfig : GameConfigDataBase {
    int type = 0;  ///< The situation that the line is for.
    std::string Word;
};
BOOST_DESCRIBE_STRUCT(VisitorWordConfig, (GameConfigDataBase), (type, Word))

struct BuffConfig : GameConfigDataBase {
    std::string Dec;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(BuffConfig, (GameConfigDataBase), (Dec, Name))

}  // namespace game
