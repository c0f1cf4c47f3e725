#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Element.h"

namespace pack {

/// Null when it is not set.
const std::string* FindAttribute(const engine::Element& element, const std::string& name);
/// Throws when it is not set.
const std::string& Attribute(const engine::Element& element, const std::string& name);
/// Throws when the element has any other attribute.
void AllowOnly(const engine::Element& element, std::initializer_list<std::string_view> names);

/// Visits an element and all below it, parents first.
template <class E, class F>
void ForEachElement(E& element, F&& visit) {
    visit(element);
    for (E& child : element.children) ForEachElement(child, visit);
}

}  // namespace pack
