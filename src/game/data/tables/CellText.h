#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns a table's cell into a field. An empty cell gives the field's zero, numbers may have blanks
/// around them, and the locale plays no part.
namespace CellText {

void Parse(std::string_view cell, std::string& field);
/// True only for "true", in any case.
void Parse(std::string_view cell, bool& field);
/// 0 when it is no number.
void Parse(std::string_view cell, float& field);

// These throw `std::invalid_argument` when it is no whole number in the field's range.
void Parse(std::string_view cell, int& field);
void Parse(std::string_view cell, std::int64_t& field);
void Parse(std::string_view cell, std::uint64_t& field);

// Split at commas, without the empty pieces. Numbers are 0 from the first bad one on.
void Parse(std::string_view cell, std::vector<std::string>& field);
void Parse(std::string_view cell, std::vector<int>& field);
void Parse(std::string_view cell, std::vector<float>& field);

/// For the text columns that hold a number.
template <class Field>
Field To(std::string_view cell) {
    Field field{};
    Parse(cell, field);
    return field;
}

}  // namespace CellText

}  // namespace game
