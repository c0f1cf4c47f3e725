#pragma once

#include <string>
#include <string_view>

namespace game {

/// The digest of RFC 1321 as 32 lower-case hex digits: what verify files name their files by.
std::string Md5(std::string_view bytes);

}  // namespace game
