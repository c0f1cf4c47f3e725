#pragma once

#include <map>

#include "game/Prelude.h"

namespace game {

/// Which bundle holds which asset.
class AssetsPathMapping {
public:
    static constexpr std::string_view kAssetName = "AssetsMap.bytes";

    AssetsPathMapping() = default;
    /// One "bundle,package path" to a line. Of a repeated path, the first line counts.
    explicit AssetsPathMapping(std::string_view text);

    /// In the order of the file; none for an unknown bundle.
    std::vector<std::string> GetAllAssetNames(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> assetsLookup;
};

}  // namespace game
