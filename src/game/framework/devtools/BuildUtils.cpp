/*
 * Compares two dotted versions number by number, and treats unreadable ones as not newer.
 */
#include "game/framework/devtools/BuildUtils.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/FieldText.h"
#include "game/framework/core/Debug.h"

namespace game {

bool BuildUtils::CheckIsNewVersion(std::string_view source, std::string_view target) {
    const auto sourceParts = SplitFields(source, '.'), targetParts = SplitFields(target, '.');
    std::array<int, 3> sourceNumbers{}, targetNumbers{};
    if (std::min(sourceParts.size(), targetParts.size()) < sourceNumbers.size()) return false;
    try {
        for (std::size_t i = 0; i < sourceNumbers.size(); ++i) {
            ParseField(sourceParts[i], sourceNumbers[i]);
            ParseField(targetParts[i], targetNumbers[i]);
        }
    } catch (const std::invalid_argument& error) {
        Debug::LogError(fmt::format("parse version error. clientversion: {0} serverversion: {1}\n {2}",
                                    source, target, error.what()));
        return false;
    }
    // Arrays compare from the first element on, as numbers: 1.10.0 is newer than 1.9.9, though as
    // text it would sort lower. Equal versions give false.
    return targetNumbers > sourceNumbers;
}

}  // namespace game
