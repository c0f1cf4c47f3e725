#pragma once

#include <map>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// The assets that the running world can reach by package path. Templates resolve their sprites,
/// meshes and materials here. One to a world: `World::Current().Single<AssetLibrary>()`.
class AssetLibrary {
public:
    void Add(std::string path, AssetPtr<Asset> asset) { assets[std::move(path)] = std::move(asset); }

    /// Those who hold it keep it; the library no longer hands it out.
    void Remove(std::string_view path) {
        if (const auto asset = assets.find(path); asset != assets.end()) assets.erase(asset);
    }

    /// Null when there is no such asset.
    AssetPtr<Asset> Find(std::string_view path) const {
        const auto asset = assets.find(path);
        return asset != assets.end() ? asset->second : nullptr;
    }

private:
    std::map<std::string, AssetPtr<Asset>, std::less<>> assets;
};

}  // namespace engine
