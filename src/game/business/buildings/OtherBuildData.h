#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// One side business.
struct SpecialBuidData {
    int levelIndex = 0;      ///< A position in its level table.
    std::int64_t money = 0;  ///< Uncollected.
    bool isUnlock = false;
};
BOOST_DESCRIBE_STRUCT(SpecialBuidData, (), (levelIndex, money, isUnlock))

struct OtherBuildData {
    SpecialBuidData gasStationData;
    SpecialBuidData autoPartsMarketData;
    SpecialBuidData usedCarMarketData;
    std::optional<SpecialBuidData> billBoradData;  ///< Never set: see `BillBoardData`.
    SpecialBuidData operationCenterData;
};
BOOST_DESCRIBE_STRUCT(OtherBuildData, (),
                      (gasStationData, autoPartsMarketData, usedCarMarketData, billBoradData,
                       operationCenterData))

}  // namespace game
