#pragma once

#include <map>
#include <string>

namespace engine {

/// The bytes of a bundle with these entries, by their whole names. Equal entries give equal bytes.
std::string WriteBundle(const std::map<std::string, std::string>& entries);

}  // namespace engine
