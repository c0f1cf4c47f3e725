#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

struct zip;

namespace engine {

class AssetLibrary;

/// The folder of the bundles, below the read-only data folder.
inline constexpr std::string_view kBundleFolder = "AssetBundles";
/// Inside a bundle, an asset's name is this followed by its package path.
inline constexpr std::string_view kPackageRoot = "Assets/AssetsPackage/";
/// The fonts and the launch scene, which are needed before any other bundle can be asked for.
inline constexpr std::string_view kBuiltInBundle = "builtin.assetbundle";

/// A zip file of packed assets, held in memory. The assets that came out of it outlive it.
class Bundle {
public:
    /// Null when the bytes are no bundle.
    static std::shared_ptr<Bundle> FromBytes(std::string bytes);
    /// Null when the file is missing or no bundle.
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    std::vector<std::string> AssetNames() const;
    /// An entry as it was packed; nothing when it is absent or damaged.
    std::optional<std::string> Read(std::string_view name) const;

    /// A new asset of the kind that the name's ending says; null when it is absent or damaged.
    /// What it is made of (a sprite's atlas, an atlas's pages) comes from `library`, or else from this
    /// bundle, and then joins `library`. Pictures are decoded only at their first use.
    AssetPtr<Asset> LoadAsset(std::string_view name, AssetLibrary& library) const;

private:
    explicit Bundle(std::string bytes);

    std::string bytes;
    zip* archive = nullptr;  ///< Reads from `bytes`.
};

/// Puts every asset of the built-in bundle into the running world's library. False when the bundle
/// is missing or damaged.
[[nodiscard]] bool LoadBuiltInAssets();

}  // namespace engine
