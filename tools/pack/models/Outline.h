#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace pack {

/// Points in a plane, joined in order.
using Outline = std::vector<engine::Vec2>;

enum class Ends { Open, Closed };

Outline Circle(float radius, int sides);
Outline WithoutRepeats(const Outline& outline, Ends ends);
Outline Anticlockwise(Outline outline);
/// With each corner bent into an arc of this radius, as far as its edges allow.
Outline Rounded(const Outline& outline, float radius, Ends ends);
/// Moved to the left of its direction, which is inwards when it runs anticlockwise.
Outline Inset(const Outline& outline, float distance, Ends ends);
/// The drawn stretches of an open line.
std::vector<Outline> Dashes(const Outline& line, float on, float off);
/// Covers an anticlockwise outline. Throws when it crosses itself so that this cannot be done.
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline);

}  // namespace pack
