#pragma once

#include <cstdio>
#include <string_view>

namespace host {

/// One line on standard error, under the program's name. It cannot fail, even on a full disk.
inline void Warn(std::string_view message) {
    std::fprintf(stderr, "forecourt: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace host
