#pragma once

#include <span>

#include "engine/core/Random.h"
#include "game/Prelude.h"

/// The chance of the car show's visitors and hall staff: their own stream, seeded from the world's without
/// drawing from it, so that who walks in and what they say never changes the draws of the workshop.
namespace game::VisitorChance {

int Range(int min, int max);
float Range(float min, float max);
/// The position of one weight, in proportion to it; the first when none is above 0.
int Weighted(std::span<const int> weights);

template <class List>
const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
}

}  // namespace game::VisitorChance
