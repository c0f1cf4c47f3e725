#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Which bundles there are and which need which: the one asset of the manifest bundle.
class BundleManifest : public Asset {
public:
    /// Its whole name in the bundle, with no package root before it.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    /// One line to a bundle: its name, then those that it needs directly, apart by commas.
    explicit BundleManifest(std::string_view text);

    std::vector<std::string> BundleNames() const;
    /// Every other bundle that `bundle` needs, directly or not.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> needs;
};

}  // namespace engine
