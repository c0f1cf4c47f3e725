#pragma once

#include "game/data/tables/MissionTables.h"
#include "game/framework/windows/AwardType.h"

namespace game {

/// One prize of the lucky wheel: a sector, in the order of the prize table.
class Award {
public:
    Award(AWARD_TYPE TYPE, float num, int index) : TYPE(TYPE), num(num), index(index) {}
    /// `RewardType` 1 to 5: money, diamonds, a car, popularity, car parts. Throws on any other.
    static Award FromRow(const LuckyTurntableRewordConfig& row, int index);

    /// The amount as the table has it, in its shortest form: "3", "2.5". For a car, its id.
    std::string NumText() const;
    /// What the sector says, translated.
    std::string Label() const;
    std::string Icon() const;
    /// What the prize pays, `perMinute` being the offline income of a minute: minutes of it for money
    /// and popularity (a single-precision product, rounded up), the whole amount otherwise.
    std::int64_t Amount(std::int64_t perMinute) const;
    /// A `CarHandbookConfig` id, for a car.
    int CarId() const { return static_cast<int>(num); }

    AWARD_TYPE TYPE;
    float num;
    int index;
};

}  // namespace game
