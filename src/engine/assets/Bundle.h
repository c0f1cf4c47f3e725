#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/PackedFile.h"

struct zip;

namespace engine {

class AssetLibrary;

/// The folder of the bundles, below the read-only data folder.
inline constexpr std::string_view kBundleFolder = "AssetBundles";
/// Inside a bundle, an asset's name is this followed by its package path.
inline constexpr std::string_view kPackageRoot = "Assets/AssetsPackage/";
/// The fonts and the launch scene, which are needed before any other bundle can be asked for.
inline constexpr std::string_view kBuiltInBundle = "builtin.assetbundle";

/// A zip file of packed assets, held in memory. The assets that came out of it outlive it. Those that are
/// read only now and then leave their bytes in its file, when it has one and they are stored there as
/// they are.
class Bundle {
public:
    /// Null when the bytes are no bundle. `file`, when there is one, holds the same bytes.
    static std::shared_ptr<Bundle> FromBytes(std::string bytes,
                                             std::shared_ptr<const PackedFile> file = nullptr);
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
    Bundle(std::string bytes, std::shared_ptr<const PackedFile> file);

    std::string bytes;
    std::shared_ptr<const PackedFile> file;
    /// Where the entries stored as they are lie in `file`: offset and size.
    std::map<std::string, std::pair<std::uint64_t, std::size_t>, std::less<>> stored;
    zip* archive = nullptr;  ///< Reads from `bytes`.
};

/// Puts every asset of the built-in bundle into the running world's library. False when the bundle
/// is missing or damaged.
[[nodiscard]] bool LoadBuiltInAssets();

}  // namespace engine
