#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// The car catalogue. A car's index is its position here, and its id is that + 1.
struct AutoGuideConfig : GameConfigDataBase {
    std::string Name;
    int SellMoney = 0;  ///< The base price as a used car.
    int NeedPopularity = 0;
    std::string Des;
    std::string PicName;
    std::string ModelName;
    int AddProfit = 0;
};
BOOST_DESCRIBE_STRUCT(AutoGuideConfig, (GameConfigDataBase),
                      (Name, SellMoney, NeedPopularity, Des, PicName, ModelName, AddProfit))

/// A car's page in the collection book, and its race figures.
struct CarHandbookConfig : GameConfigDataBase {
    int Type = 0;
    int CarId = 0;
    std::string CarName;
    int NeedMoney = 0;
    int NeedHonor = 0;
    int NeedTrophy = 0;
    float AcceTime = 0;
    float Topspeed = 0;
    float MaxAcceTime = 0;
    float MaxTopspeed = 0;
    float Qte = 0;  ///< Handling.
    float MaxQte = 0;
    std::string PicName;
    std::string ModelName;
    std::string SpeedRatio;  ///< A decimal number.
    int StateValue = 0;
    float Consume = 0;
    float Maximum = 0;
    std::string Price;  ///< The base of the repair price.
    std::string Dec;
    std::string BuffID;  ///< The buff that it gives on show.
    float Buffeffect = 0;
    int CarshowGetMoney = 0;
    std::string CarLevel;
    int NeedLevel = 0;
    int ShowRate = 0;
    int FixRate = 0;
    std::string Grade;  ///< "C", "B", "A", "S" or "SS".
    int Chance = 0;     ///< Its weight among arriving cars.

    std::string Picture() const { return "SpriteNew/IconCar/" + PicName + ".png"; }
};
BOOST_DESCRIBE_STRUCT(CarHandbookConfig, (GameConfigDataBase),
                      (Type, CarId, CarName, NeedMoney, NeedHonor, NeedTrophy, AcceTime, Topspeed,
                       MaxAcceTime, MaxTopspeed, Qte, MaxQte, PicName, ModelName, SpeedRatio, StateValue,
                       Consume, Maximum, Price, Dec, BuffID, Buffeffect, CarshowGetMoney, CarLevel, NeedLevel,
                       ShowRate, FixRate, Grade, Chance))

/// A race car's level; `CarData::itemLevelIndex` is a position in this table. The id of row i is also
/// the key of car i's saved record.
struct CarLevelUpConfig : GameConfigDataBase {
    static constexpr int kRowsPerCar = 30;

    int Carid = 0;
    int Type = 0;
    int Stage = 0;
    int Level = 0;
    float UpQte = 0;        ///< Handling added.
    std::string NeedMoney;  ///< Big-number text.
    int NeedParts = 0;
    std::string Perfect;
    std::string Nice;
    std::string Good;
    std::string Just;
    std::string BadOne;
    std::string Bad;
};
BOOST_DESCRIBE_STRUCT(CarLevelUpConfig, (GameConfigDataBase),
                      (Carid, Type, Stage, Level, UpQte, NeedMoney, NeedParts, Perfect, Nice, Good, Just,
                       BadOne, Bad))

/// A gear of a race car. `Perfect`, `Nice` and `Just` are the seconds added by a shift of that grade.
struct RaceCarConfig : GameConfigDataBase {
    int CarId = 0;
    int MaxSpeed = 0;
    int TopSpeed = 0;
    std::string Durability;
    float SpeedUpTime = 0;
    int Gear = 0;
    float BadOne = 0;
    float Perfect = 0;
    float Nice = 0;
    float Just = 0;
    float Bad = 0;
};
BOOST_DESCRIBE_STRUCT(RaceCarConfig, (GameConfigDataBase),
                      (CarId, MaxSpeed, TopSpeed, Durability, SpeedUpTime, Gear, BadOne, Perfect, Nice, Just,
                       Bad))

struct CityRacingBattleConfig : GameConfigDataBase {
    int Type = 0;
    int Round = 0;
    std::string City;
    std::vector<int> RomCarId;  ///< The computer drivers' cars.
    int Difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(CityRacingBattleConfig, (GameConfigDataBase), (Type, Round, City, RomCarId, Difficulty))

}  // namespace game
