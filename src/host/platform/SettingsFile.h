#pragma once

#include "engine/platform/Platform.h"

namespace host {

/// The shipped settings, overridden by those in `file` when there is one. Throws, naming file and
/// line, on a line that is neither a comment, a `[section]` nor `key = value`.
engine::Settings LoadSettings(const std::filesystem::path& file);

}  // namespace host
