#pragma once

#include "engine/platform/Platform.h"

namespace host {

/// The shipped settings, overridden by those in `file` when there is one. Throws, naming file and
/// line, on a line that is neither a comment, a `[section]` nor `key = value`. Warns, and keeps the
/// shipped value, for an unknown key or a switch that is neither true nor false; warns, and keeps them
/// all, when the file is there but cannot be read or is a folder.
engine::Settings LoadSettings(const std::filesystem::path& file);

}  // namespace host
