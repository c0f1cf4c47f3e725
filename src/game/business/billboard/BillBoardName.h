#pragma once

#include "game/Prelude.h"

/// The business's name, which the office's sign, the billboard's panel and the rename window show.
namespace game::BillBoardName {

/// Names are counted in UTF-16 units.
inline constexpr int kMaxLength = 10;

/// The saved name; a business that was never renamed shows the sign's own words in the player's
/// language.
std::string Shown();
/// Puts `Shown` on the office's sign, "3DText/Lettering", when the map has one.
void ShowOnSign();
/// Of UTF-8 text.
int Utf16Length(std::string_view text);

}  // namespace game::BillBoardName
