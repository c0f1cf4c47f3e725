/*
 * Turns the text of a level's config row into the list of features that it opens.
 */
#include "game/home/levels/LevelFeatures.h"

#include <fmt/format.h>

#include "engine/scene/FieldText.h"
#include "game/data/tables/WorkshopTables.h"

namespace game {

std::vector<LevelFeature> FeaturesOfLevel(int level) {
    std::vector<LevelFeature> features;
    const auto* row = GameConfigDataBase::GetConfigData<ShengwanLv>(level);
    if (row == nullptr) return features;
    for (const auto& entry : SplitFields(row->NewModule, ';')) {
        const auto halves = SplitFields(entry, '|');
        // From "Shop|icon1;Bare" comes one feature, with the key "Shop" and the picture
        // "Sprite/ModuleIcon/icon1.png"; "Bare" has no second half and is skipped.
        if (halves.size() < 2) continue;
        features.push_back({std::string(halves[0]), fmt::format("Sprite/ModuleIcon/{}.png", halves[1])});
    }
    return features;
}

}  // namespace game
