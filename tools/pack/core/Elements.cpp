/*
 * Looks up an element's attributes by name, and turns a needed one that is absent, or one that is
 * not allowed, into an exception that names the element and the attribute.
 */
#include "pack/core/Elements.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pack {

const std::string* FindAttribute(const engine::Element& element, const std::string& name) {
    const auto attribute = element.attributes.find(name);
    // Points into the element itself, so it holds until that attribute is erased or the element
    // goes.
    return attribute != element.attributes.end() ? &attribute->second : nullptr;
}

const std::string& Attribute(const engine::Element& element, const std::string& name) {
    if (const std::string* value = FindAttribute(element, name)) return *value;
    throw std::invalid_argument(fmt::format("<{}> needs the attribute {}", element.name, name));
}

void AllowOnly(const engine::Element& element, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : element.attributes) {
        if (std::ranges::find(names, name) == names.end()) {
            throw std::invalid_argument(fmt::format("<{}> has no attribute {}", element.name, name));
        }
    }
}

}  // namespace pack
