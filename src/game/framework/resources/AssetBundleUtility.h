#pragma once

#include <filesystem>

#include "game/Prelude.h"

namespace game {

/// The bundles that are loaded only when their scene is entered.
namespace AssetPath {

inline constexpr std::string_view SCENE_ASSET = "mainscenes/scene_{0}.assetbundle";
inline constexpr std::string_view RACING_ASSET = "mainscenes/racingscene.assetbundle";
inline constexpr std::string_view USEDCAR_ASSET = "mainscenes/usedcar.assetbundle";

}  // namespace AssetPath

/// Where the files of the bundle folder lie.
namespace AssetBundleUtility {

/// As shipped.
std::filesystem::path ReadOnlyPath(std::string_view file);
/// As downloaded.
std::filesystem::path WritablePath(std::string_view file);
/// The downloaded copy when there is one.
std::filesystem::path NewestPath(std::string_view file);

/// The bundle of an asset that is packed alone: "assetsmap_bytes.assetbundle" for "AssetsMap.bytes".
std::string BundleNameOf(std::string_view assetPath);

}  // namespace AssetBundleUtility

}  // namespace game
