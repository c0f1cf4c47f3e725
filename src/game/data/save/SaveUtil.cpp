#include "game/data/save/SaveUtil.h"

#include <fmt/format.h>

#include "engine/platform/Platform.h"

namespace game {

std::string SaveUtil::KeyOf(std::string_view section) {
    return "1_" + std::string(section);
}

bool SaveUtil::HasData(std::string_view section) {
    return Platform::Current().saves->Read(KeyOf(section)).has_value();
}

void SaveUtil::Read(std::string_view section, const std::function<void(const Json&)>& reader) {
    const std::optional<std::string> text = Platform::Current().saves->Read(KeyOf(section));
    try {
        if (text) reader(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw DamagedSave(fmt::format("{}: {}", section, error.what()));
    }
}

void SaveUtil::Write(std::string_view section, std::string text) {
    Platform::Current().saves->Write(KeyOf(section), std::move(text));
    hasWritten = true;
}

}  // namespace game
