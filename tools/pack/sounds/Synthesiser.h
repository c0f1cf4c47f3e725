#pragma once

#include <vector>

#include "pack/sounds/Recipe.h"

namespace pack {

inline constexpr int kSampleRate = 44100;

/// One note of a voice, with its release. It begins and ends in silence.
std::vector<float> PlayNote(const Voice& voice, const Note& note);

}  // namespace pack
