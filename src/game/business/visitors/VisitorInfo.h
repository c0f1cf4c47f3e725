#pragma once

#include <string>

#include "game/data/GameTypes.h"

namespace game {

enum class VisitorState { walk, stay, giftMoney, none };

/// One walking visitor of the car show, kept in the visitor pool between visits. On leaving, it pays
/// the slot of its target space through "更新车展收益".
struct VisitorInfo {
    std::string id;    ///< Of its `VisitorConfig` row.
    std::string name;  ///< The row's `Name`, also the pool name of its model.
    float staytime = 0;
    CarQuality visitorLevel = CarQuality::C;  ///< Drawn again at each spawn.
    VisitorState currentState = VisitorState::none;
    int targetTruckSpace = 0;  ///< 1..5; `CarshowCtrl::SlotOfSpace` gives its slot and show case.
};

}  // namespace game
