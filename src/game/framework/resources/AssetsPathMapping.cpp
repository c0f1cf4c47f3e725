/*
 * Parses the map text into a table from bundle name to asset paths, which GetAllAssetNames()
 * copies from.
 */
#include "game/framework/resources/AssetsPathMapping.h"

#include <set>

#include "engine/scene/FieldText.h"
#include "game/framework/core/Debug.h"

namespace game {

AssetsPathMapping::AssetsPathMapping(std::string_view text) {
    if (text.empty()) Debug::LogError("ResourceNameMap empty!!");

    // These views point into `text`, so they serve only while the constructor runs; the table
    // keeps its own strings.
    std::set<std::string_view> seen;
    for (std::string_view line : SplitFields(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::vector<std::string_view> fields = SplitFields(line, ',');
        // Lines "a,x" and then "b,x" leave x under a alone; fields after the second are ignored.
        if (fields.size() < 2) {
            Debug::LogError("splitArr length < 2 : " + std::string(line));
        } else if (seen.insert(fields[1]).second) {
            assetsLookup[std::string(fields[0])].emplace_back(fields[1]);
        }
    }
}

std::vector<std::string> AssetsPathMapping::GetAllAssetNames(std::string_view bundle) const {
    const auto assets = assetsLookup.find(bundle);
    return assets != assetsLookup.end() ? assets->second : std::vector<std::string>();
}

}  // namespace game
