#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

/// One element of a packed template, free of the XML library.
struct Element {
    std::string name;
    OrderedMap<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string origin;  ///< "file:line" of its source, where known.

    /// Throws when the text is not well-formed XML.
    static Element Parse(std::string_view xml);
    /// Throws as `Parse` would, and builds nothing.
    static void Check(std::string_view xml);
};

}  // namespace engine
