#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The name on the billboard. Its level is `WorkshopData::indexBillBoard`.
struct BillBoardData {
    int count = 0;  ///< Renames so far.
    std::string billBoardName = "My Garage";
};
BOOST_DESCRIBE_STRUCT(BillBoardData, (), (count, billBoardName))

}  // namespace game
