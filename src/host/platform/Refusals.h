#pragma once

#include <string>
#include <string_view>

namespace host {

/// The sentence in `language` ("en", "zh_TW"), from the rows of content/tables/MultConfig/refusals.csv,
/// which are built into the program: a refusal may come before the tables are read, or because they
/// cannot be. What stands for `{0}` and the like in a row's English is carried over; a sentence that no
/// row matches stays as it is.
std::string TranslateRefusal(std::string_view english, std::string_view language);

/// Says why the program cannot go on: one line on standard error, and the same sentence in a message
/// box in `language`, which waits for the player. Without a display there is only the line.
void Refuse(std::string_view english, std::string_view language);

}  // namespace host
