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
    if (Language() != LanType::CN) {
        if (const auto* row = GameConfigDataBase::GetConfigData<MultConfig>(text)) {
            const std::string& translated =
                Language() == LanType::EN ? row->English : row->ChineseTraditional;
            if (!translated.empty()) text = translated;
        }
    }
    std::ranges::replace(text, '_', '\n');
    return text;
}

}  // namespace game::LanMgr
