#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ease.h"

namespace engine {

// How a field's value is written in a template. Each form throws on text that does not fit.

void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
/// Numbers apart by blanks. One number stands for all axes; a `Vec3` may leave out z, which stays.
void ParseField(std::string_view text, Vec2& value);
void ParseField(std::string_view text, Vec3& value);
void ParseField(std::string_view text, Vec4& value);
void ParseField(std::string_view text, Color& value);
/// "time value; time value".
void ParseField(std::string_view text, Curve& value);

/// The non-empty pieces of `text` between separators, without their surrounding blanks.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

/// By the enumerator's name.
template <class E>
requires boost::describe::has_describe_enumerators<E>::value void ParseField(std::string_view text,
                                                                             E& value) {
    if (!boost::describe::enum_from_string(std::string(text).c_str(), value)) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not one of the choices");
    }
}

/// Entries apart by semicolons.
template <class T>
void ParseField(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view entry : SplitFields(text, ';')) ParseField(entry, values.emplace_back());
}

}  // namespace engine
