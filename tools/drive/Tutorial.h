#pragma once

#include <optional>

#include "drive/Hand.h"

namespace drive {

/// A tutorial that takes this many taps is going round in circles.
inline constexpr int kMostTutorialTaps = 500;

/// Plays tutorials as a patient player does, who taps each highlight and lets each line be typed, until
/// none runs or waits. One that waits behind an open window is left waiting. With `tapLimit` it stops
/// where one more tap is asked for. Answers the number of taps, and throws `Failure` at a dead end.
int FollowTutorials(Stepper& game, Hand& hand, std::optional<int> tapLimit = {});

}  // namespace drive
