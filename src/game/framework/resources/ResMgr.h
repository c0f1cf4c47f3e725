#pragma once

#include "engine/assets/Asset.h"
#include "engine/task/Task.h"
#include "game/Prelude.h"

namespace engine {
class Node;
}

/// Assets by package path, such as "GUI/HomeUI.prefab". They are there once their bundle has loaded.
namespace game::ResMgr {

AssetPtr<Asset> FindAsset(std::string_view path);

/// Null when the asset is absent or of another type.
template <class T>
AssetPtr<T> GetAssetCache(std::string_view path) {
    return std::dynamic_pointer_cast<const T>(FindAsset(path));
}

/// Lets go of an asset that is read once, such as a table's text, so that its memory can go.
void ReleaseAsset(std::string_view path);

/// A new copy of the template at `path`, as the last child of `parent` or as a scene root. Throws when
/// there is no such template.
Node& Instantiate(std::string_view path, Ref<Node> parent = {});

/// Both wait for the bundle and what it needs, then run `done`. A bundle that is missing counts as
/// loaded, without its assets.
void LoadAssetBundleAsync(std::string bundle, Action done = {});
Task IE_LoadAssetBundleAsync(std::string bundle, Action done = {});

}  // namespace game::ResMgr
