#pragma once

#include <boost/describe.hpp>

#include "game/data/GameTypes.h"

namespace game {

/// Not yet tested, waiting to be served, served, refused.
enum class SERVICE_STATE { UNCHECK, NOMAL, SUCCESS, FAIL };
BOOST_DESCRIBE_ENUM(SERVICE_STATE, UNCHECK, NOMAL, SUCCESS, FAIL)

/// One service that a car needs.
struct ServiceData {
    SERVICE_TYPE serviceType = SERVICE_TYPE::REPAIR;
    int typeItemIndex = 0;  ///< The item's position in its kind's table.
    SERVICE_STATE state = SERVICE_STATE::UNCHECK;
};
BOOST_DESCRIBE_STRUCT(ServiceData, (), (serviceType, typeItemIndex, state))

/// A car, its icons and its place share the entries.
using ServiceList = std::vector<std::shared_ptr<ServiceData>>;

}  // namespace game
