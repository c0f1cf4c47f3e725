#pragma once

#include <string>
#include <string_view>

#include "pack/sounds/Mixer.h"

namespace pack {

/// The bytes of a ".wav", ".ogg" or ".mp3" file. Throws on any other ending.
std::string EncodeSound(const Channels& channels, std::string_view ending);

}  // namespace pack
