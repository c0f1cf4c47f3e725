#pragma once

#include "game/framework/buying/Offer.h"

namespace game {

/// The supermarket's next level.
class MarketUpgrade : public Offer {
public:
    bool IsAtTop() const;
    /// With the diamond upgrade's discount.
    BigNumber Price() const;
    Terms Ask() const override;
    /// Pays, raises the level and saves, or refuses and takes nothing.
    std::optional<Refusal> Buy() const;
};

}  // namespace game
