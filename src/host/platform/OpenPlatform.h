#pragma once

#include "engine/platform/Platform.h"
#include "host/platform/Folders.h"

namespace host {

inline constexpr const char* kSaveFile = "save.db";

/// What the game and the driver have in common: the stores, the settings, the version and the outside
/// services. The caller holds the folder's lock, and adds the application, the network and the sound.
engine::Platform OpenPlatform(const Folders& folders);

}  // namespace host
