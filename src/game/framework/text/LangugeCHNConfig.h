#pragma once

#include <string>
#include <string_view>

/// Chinese texts that several windows share, under short keys.
namespace game::LangugeCHNConfig {

/// Still to be translated: `LanMgr::GetStr(LangugeCHNConfig::Get("notice"))`. Throws on an unknown key.
std::string_view Get(std::string_view key);

}  // namespace game::LangugeCHNConfig
