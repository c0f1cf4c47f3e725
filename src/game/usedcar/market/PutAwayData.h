#pragma once

#include <boost/describe.hpp>

namespace game {

/// A warehouse car that goes onto a sale slot, as the market building hears of it.
struct PutAwayData {
    int carId = 0;  ///< The catalogue id.
    int putAwayIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PutAwayData, (), (carId, putAwayIndex))

}  // namespace game
