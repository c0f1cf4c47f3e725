#pragma once

#include <vector>

#include "pack/sounds/Recipe.h"

namespace pack {

/// One list of samples to a channel.
using Channels = std::vector<std::vector<float>>;

/// The loudness of a sound whose `level` is 0, and the highest peak of any, in decibels below full scale.
inline constexpr double kCommonLoudness = -20;
inline constexpr double kPeakLimit = -3;

/// The power of the loudest fifth of a second in decibels, without the bass that small speakers lack.
double Loudness(const Channels& channels);

/// Plays all voices, adds the room, closes the loop or fades the end, and sets the loudness.
Channels Mix(const Recipe& recipe);

}  // namespace pack
