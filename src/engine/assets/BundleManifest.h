#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Which bundles there are, which need which, and what each bundle's file holds: the one asset of the
/// manifest bundle.
class BundleManifest : public Asset {
public:
    /// Its whole name in the bundle, with no package root before it.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    /// One line to a bundle: its name, then those that it needs directly, apart by commas. The packer
    /// follows the name with the file's size and checksum (`Describe`).
    explicit BundleManifest(std::string_view text);

    /// "gui.assetbundle 87521 5c0e3a9b1d2f4e67": the name, the size in bytes and the checksum in hex.
    static std::string Describe(std::string_view bundle, std::string_view bytes);
    /// Of the whole file. Any change of a byte changes it; it guards against damage, not against intent.
    static std::uint64_t Checksum(std::string_view bytes);

    std::vector<std::string> BundleNames() const;
    /// Every other bundle that `bundle` needs, directly or not.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;
    /// Why `bytes` are not the file that the packer wrote for `bundle`; nothing when they are, or when
    /// the manifest does not describe that bundle.
    std::optional<std::string> FindDamage(std::string_view bundle, std::string_view bytes) const;

private:
    struct Contents {
        std::uint64_t size = 0;
        std::uint64_t checksum = 0;
    };

    std::map<std::string, std::vector<std::string>, std::less<>> needs;
    std::map<std::string, Contents, std::less<>> contents;
};

}  // namespace engine
