#pragma once

#include <string>
#include <string_view>

#include "pack/expand/Scope.h"

namespace pack {

/// The value of a name or an expression, as docs/templates.md describes them. Throws on a mistake.
Value Evaluate(std::string_view expression, const Scope& scope);

/// `text` with every `${...}` worked out. A text that is one `${...}` keeps its number unrounded.
Value Interpolate(std::string_view text, const Scope& scope);

}  // namespace pack
