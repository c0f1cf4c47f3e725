#pragma once

#include <span>
#include <string_view>

#include "pack/expand/Value.h"

namespace pack {

/// Calls one of the functions that every expression knows. Throws when there is no such function, or
/// the arguments do not fit it.
Value CallBuiltIn(std::string_view name, std::span<const Value> arguments);

}  // namespace pack
