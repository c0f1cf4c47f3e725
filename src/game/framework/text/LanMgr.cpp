/*
 * Turns a Chinese wording into the player's language by using the wording itself as the key into
 * MultConfig. GetStr trims first, then looks up, and replaces underscores last, so a key in the
 * table has to be trimmed but keep its underscores.
 */
#include "game/framework/text/LanMgr.h"

#include <algorithm>

#include "game/data/tables/MultConfig.h"
#include "game/framework/launch/GameLaunch.h"

namespace game::LanMgr {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

LanType Language() {
    const Ref<GameLaunch> launch = GameLaunch::Existing();
    return launch ? launch->lanType : LanType::CN;
}

std::string GetStr(std::string_view id) {
    std::string text(Trim(id));
    const LanType language = Language();
    // Chinese is the language of the keys, but for the few written in English.
    const bool isKey =
        language == LanType::CN && !std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    // In Chinese, a text with a byte outside ASCII is already the answer and skips the table; an
    // ASCII key still needs its Chinese column.
    if (!isKey) {
        if (const auto* row = GameConfigDataBase::GetConfigData<MultConfig>(text)) {
            const std::string& translated = language == LanType::EN   ? row->English
                                            : language == LanType::CN ? row->Chinese
                                                                      : row->ChineseTraditional;
            // An empty cell leaves the key on show instead of a blank.
            if (!translated.empty()) text = translated;
        }
    }
    std::ranges::replace(text, '_', '\n');
    return text;
}

}  // namespace game::LanMgr
