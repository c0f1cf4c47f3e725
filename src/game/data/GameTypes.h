#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// A kind of service. Tables number the kinds in other ways: see `WorkerUnlockConfig` and
/// `WorkShopBuildingLevelStar`.
enum class SERVICE_TYPE { REPAIR, PAINT, PERFORMANCE, WASH, TEST, Canteen, Gastation, NONE };
// GoogleTest has a macro of the same name as a member.
#pragma push_macro("TEST")
#undef TEST
BOOST_DESCRIBE_ENUM(SERVICE_TYPE, REPAIR, PAINT, PERFORMANCE, WASH, TEST, Canteen, Gastation, NONE)
#pragma pop_macro("TEST")

constexpr bool IsBay(SERVICE_TYPE type) {
    return type <= SERVICE_TYPE::WASH;
}

/// The bays in the order in which a car visits them.
inline constexpr SERVICE_TYPE kBayOrder[] = {SERVICE_TYPE::REPAIR, SERVICE_TYPE::PAINT,
                                             SERVICE_TYPE::PERFORMANCE, SERVICE_TYPE::WASH};

/// A kind of place on the map.
enum class WORK_SPACE {
    STOP,
    REPAIR,
    WASH,
    PAINT,
    PERFORMANCE,
    CHECKOUT,
    GASSTATION,
    AUTOPARTSMARKET,
    USEDCARROOM,
    CARSHOW,
    OPERATIONCENTER,
    PARTHOUSE,
    CANTEEN,
    NONE
};
BOOST_DESCRIBE_ENUM(WORK_SPACE, STOP, REPAIR, WASH, PAINT, PERFORMANCE, CHECKOUT, GASSTATION, AUTOPARTSMARKET,
                    USEDCARROOM, CARSHOW, OPERATIONCENTER, PARTHOUSE, CANTEEN, NONE)

/// A feature that opens at some popularity.
enum class GUIDE_NEED_POPULARITY { RACING, MARKET, USEDCAR_MARKET, GASSTATION, AD };

enum class CarQuality { None, C, B, A, S, SS };

enum class GameState { LOADING, MAIN, RACING, CHECKUSEDCAR };

/// Names a service item across the kinds: 203 is the third performance item.
constexpr int SkillCode(SERVICE_TYPE type, int itemId) {
    return static_cast<int>(type) * 100 + itemId;
}

/// The payload of "UPDATA_MONEYDATA".
struct UpdateMoneyData {
    std::int64_t moneyCount = 0;
    int targetPlaceIndex = 0;
    WORK_SPACE targeType = WORK_SPACE::NONE;
};

/// The payload of "UPDATE_SCENE".
struct UpdateSceneData {
    SERVICE_TYPE TYPE = SERVICE_TYPE::REPAIR;
    int placeIndex = 0;
};

}  // namespace game
