#pragma once

#include <optional>

#include "game/framework/buying/Offer.h"

namespace game {

struct PartsConfig;

/// The parts warehouse's rules: its levels are `WorkshopData::partLv` (0 until it is built) and the
/// rows "1_1" to "1_<n>" of `PartsConfig`. Each level hands out its `Income` of car parts once, and
/// the warehouse delivers its level's `Recover` every minute.
namespace PartsWarehouse {

inline constexpr int kShelves = 4;

/// The row of that level; null for a level without one.
const PartsConfig* Row(int level);
/// The highest level: the count of rows "1_1", "1_2"... without a gap.
int Levels();
int Level();
/// The player level that the building needs.
int UnlockLevel();
bool IsBuilt();
bool IsUnderConstruction();
/// How many shelves stand at a level: one from level 1, all four at the highest.
int Shelves(int level, int levels);

/// The end of the construction: level 1 and its parts, saved. Once only.
void Open();
/// The parts of a minute, at the current level.
void DeliverParts();

/// The next level, for money.
struct LevelUp : Offer {
    Terms Ask() const override;
    /// Pays, raises the level and saves; answers the parts that the new level hands out, which the
    /// caller grants. Refused, it takes nothing.
    std::optional<Refusal> Buy(std::int64_t& income) const;
};

}  // namespace PartsWarehouse

}  // namespace game
