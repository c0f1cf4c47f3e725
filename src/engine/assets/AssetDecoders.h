#pragma once

#include <functional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// An entry of a bundle on its way to being an asset. docs/content.md lists the packed forms.
struct PackedAsset {
    std::string path;
    std::string bytes;
    /// Gives another asset that this one is made of, or null.
    std::function<AssetPtr<Asset>(const std::string& path)> findPart;
    /// The same bytes in their file, when they lie there as they are.
    FileSlice file;
};

/// The kind goes by the path's ending; any other ending is text. Damaged bytes throw or give null.
AssetPtr<Asset> DecodeAsset(PackedAsset packed);

}  // namespace engine
