/*
 * Gives typed access to an element's attributes and records each name asked for. RejectUnread
 * compares that record with what the element has, so it belongs after the last Get or Need.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "engine/scene/Element.h"
#include "engine/scene/FieldText.h"

namespace pack {

/// Reads an element's attributes and remembers which, so that a misspelt one is found.
class Attributes {
public:
    explicit Attributes(const engine::Element& element) : element(element) {}

    // Asking does not count as reading: an attribute that is only tested here is still rejected
    // later.
    bool Has(const std::string& name) const { return element.attributes.contains(name); }

    template <class T>
    T Get(const std::string& name, T value) {
        // Recorded before the value is parsed, and also when the attribute is absent and the
        // default is returned.
        read.insert(name);
        try {
            if (Has(name)) engine::ParseField(element.attributes.at(name), value);
        } catch (const std::exception& error) {
            throw std::invalid_argument(name + " of <" + element.name + ">: " + error.what());
        }
        return value;
    }

    template <class T>
    T Need(const std::string& name) {
        if (!Has(name)) throw std::invalid_argument("<" + element.name + "> needs " + name);
        return Get(name, T{});
    }

    void RejectUnread() const {
        for (const auto& [name, text] : element.attributes) {
            if (!read.contains(name)) throw std::invalid_argument("<" + element.name + "> has no " + name);
        }
    }

private:
    // Held by reference, so the element must outlive this object.
    const engine::Element& element;
    std::set<std::string> read;
};

}  // namespace pack
