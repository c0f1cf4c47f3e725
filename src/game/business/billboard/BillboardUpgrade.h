#pragma once

#include "game/framework/buying/Offer.h"

namespace game {

struct BillBoardConfig;

/// The billboard's next level, which shortens the wait between customer cars.
class BillboardUpgrade : public Offer {
public:
    /// The interval between customer cars before the night's factor.
    static constexpr Seconds kBaseInterval = 6;

    /// Of the present level.
    static const BillBoardConfig& Row();
    static bool IsAtTop();
    /// max(0, 6 - `Time`) of a row.
    static Seconds Interval(const BillBoardConfig& row);

    // Below the top level
    static const BillBoardConfig& NextRow();
    /// That of the next row.
    static std::int64_t Price();

    Terms Ask() const override;
    /// Pays, raises the level, saves and reports, or refuses and takes nothing.
    std::optional<Refusal> Buy() const;
};

}  // namespace game
