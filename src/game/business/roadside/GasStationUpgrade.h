#pragma once

#include "game/framework/buying/Offer.h"

namespace game {

struct GasStationConfig;

/// The gas station's own next level, which its level panel sells.
class GasStationUpgrade : public Offer {
public:
    /// The row of the present level.
    static const GasStationConfig& Row();

    bool IsAtTop() const;
    /// With the diamond upgrade's discount.
    BigNumber Price() const;
    Terms Ask() const override;
    /// Pays, raises the level and saves, or refuses and takes nothing.
    std::optional<Refusal> Buy() const;
};

}  // namespace game
