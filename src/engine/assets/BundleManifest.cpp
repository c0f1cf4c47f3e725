#include "engine/assets/BundleManifest.h"

#include <algorithm>

#include "engine/scene/FieldText.h"

namespace engine {

BundleManifest::BundleManifest(std::string_view text) {
    for (const std::string_view line : SplitFields(text, '\n')) {
        const auto names = SplitFields(line, ',');
        if (!names.empty()) needs[std::string(names.front())].assign(names.begin() + 1, names.end());
    }
}

std::vector<std::string> BundleManifest::BundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, needed] : needs) names.push_back(name);
    return names;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string> found{std::string(bundle)};
    for (std::size_t next = 0; next < found.size(); ++next) {
        const auto entry = needs.find(found[next]);
        if (entry == needs.end()) continue;
        for (const std::string& needed : entry->second) {
            if (std::ranges::find(found, needed) == found.end()) found.push_back(needed);
        }
    }
    found.erase(found.begin());
    return found;
}

}  // namespace engine
