#pragma once

#include "game/Prelude.h"

namespace game::BuildUtils {

inline constexpr std::string_view PackageNameFileName = "package_name.bytes";
inline constexpr std::string_view AppVersionFileName = "app_version.bytes";
inline constexpr std::string_view ResVersionFileName = "res_version.bytes";
inline constexpr std::string_view NoticeVersionFileName = "notice_version.bytes";
inline constexpr std::string_view AssetBundlesSizeFileName = "assetbundls_size.bytes";
inline constexpr std::string_view UpdateNoticeFileName = "update_notice.bytes";

/// Whether `target` is the newer of two "major.minor.patch" texts. False when either is none.
bool CheckIsNewVersion(std::string_view source, std::string_view target);

}  // namespace game::BuildUtils
