#pragma once

#include "game/data/tables/GameConfigDataBase.h"

namespace game {

/// A level of a diamond upgrade. Each upgrade has `kLevels` rows in a run.
struct DiamondConfig : GameConfigDataBase {
    static constexpr int kLevels = 6;

    int Type = 0;
    int Level = 0;
    int NeedDiamond = 0;  ///< For the next level.
    int UpValue = 0;
};
BOOST_DESCRIBE_STRUCT(DiamondConfig, (GameConfigDataBase), (Type, Level, NeedDiamond, UpValue))

/// A diamond or money pack.
struct DiamondShopBuyConfig : GameConfigDataBase {
    static constexpr std::string_view kForVideo = "3";  ///< A `GetType`.
    static constexpr int kCostsDiamonds = 3;            ///< A `Currency`.
    // Each `Type` says what `DiamondQuantity` counts.
    static constexpr int kDiamonds = 1;
    static constexpr int kMoney = 2;
    static constexpr int kMinutesOfIncome = 3;

    std::string GetType;
    std::string FreeGetCount;
    int DiamondQuantity = 0;
    int Type = 0;
    int Currency = 0;
    float PackagePrice = 0;
    int CoolingTime = 0;  ///< Minutes.
    int FirstPurchase = 0;
};
BOOST_DESCRIBE_STRUCT(DiamondShopBuyConfig, (GameConfigDataBase),
                      (GetType, FreeGetCount, DiamondQuantity, Type, Currency, PackagePrice, CoolingTime,
                       FirstPurchase))

/// A gift.
struct RewardShopBuyConfig : GameConfigDataBase {
    int Type = 0;
    std::string Coin;
    std::string Diamonds;
    float PackagePrice = 0;  ///< 0 marks the daily free gift.
};
BOOST_DESCRIBE_STRUCT(RewardShopBuyConfig, (GameConfigDataBase), (Type, Coin, Diamonds, PackagePrice))

/// A membership card.
struct VipShopBuyConfig : GameConfigDataBase {
    int Time = 0;  ///< Days.
    std::string FirstBuy;
    std::string DaysReword;
    float Buff = 0;
    float Price = 0;
    float OriginalPrice = 0;
};
BOOST_DESCRIBE_STRUCT(VipShopBuyConfig, (GameConfigDataBase),
                      (Time, FirstBuy, DaysReword, Buff, Price, OriginalPrice))

}  // namespace game
