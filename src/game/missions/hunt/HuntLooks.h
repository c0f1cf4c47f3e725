#pragma once

#include "engine/math/Color.h"
#include "game/missions/hunt/HuntData.h"

namespace game {

/// How a kind of card shows, and where its reward flies.
struct HuntLook {
    static constexpr int kNoSlot = 0;

    /// The row of a kind.
    static const HuntLook& Of(CardType type);

    std::string_view face;   ///< The face's sprite.
    std::string_view title;  ///< Texts to translate.
    std::string_view desc;
    Color textColor;
    std::string_view icon;  ///< What flies to the total; none for the obstacle.
    int slot = kNoSlot;     ///< The total's slot, 1 to 3.
};

}  // namespace game
