#pragma once

#include <array>
#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The car show's slots, which are built in order.
struct CarShowData {
    static constexpr int kSlots = 5;
    // A slot that shows no car
    static constexpr int kLocked = -2;
    static constexpr int kNextToBuild = -1;
    static constexpr int kEmpty = 0;

    std::array<int, kSlots> carIDs{kNextToBuild, kLocked, kLocked, kLocked, kLocked};
    std::array<float, kSlots> moneyTimes{};  ///< Money waiting at each slot.

    /// Slots built.
    int UnlockCount() const {
        return static_cast<int>(std::ranges::count_if(carIDs, [](int id) { return id >= kEmpty; }));
    }
};
BOOST_DESCRIBE_STRUCT(CarShowData, (), (carIDs, moneyTimes))

}  // namespace game
