/*
 * Moves the text of sections between the game and the platform's key-value store. Reading turns
 * JSON errors into DamagedSave; writing also keeps the list of saved sections complete. The images
 * and stamps kept here tell whether a section still is as it was last written.
 */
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
        // When nothing is stored the reader is not called, so LoadData returns its fallback
        // untouched.
        if (text) reader(Json::Parse(*text));
    } catch (const JsonError& error) {
        throw DamagedSave(fmt::format("{}: {}", section, error.what()));
    }
}

std::vector<std::string> SaveUtil::ListedSections() {
    return LoadData<std::vector<std::string>>(SavePath::SECTIONS);
}

void SaveUtil::ListSections(const std::vector<std::string>& stored) {
    const std::vector<std::string> before = ListedSections();
    listed.emplace(before.begin(), before.end());
    listed->insert(stored.begin(), stored.end());
    // The set starts from the old list and only grows, so an equal size means no new name.
    if (listed->size() != before.size()) WriteList();
}

bool SaveUtil::IsAsWritten(std::string_view section, std::string_view bytes) const {
    const auto entry = written.find(section);
    return entry != written.end() && entry->second.image == bytes;
}

JsonWritten& SaveUtil::Kept(std::string_view section) {
    const auto entry = written.find(section);
    // A string is built for the key only when the entry is new.
    return entry != written.end() ? entry->second : written[std::string(section)];
}

bool SaveUtil::IsSavedUnder(std::string_view section, std::uint64_t stamp) const {
    const auto entry = stamps.find(section);
    return entry != stamps.end() && entry->second == stamp && written.contains(section);
}

void SaveUtil::Write(std::string_view section, std::string text) {
    KeyValueStore& store = *Platform::Current().saves;
    store.Write(KeyOf(section), std::move(text));
    hasWritten = true;
    // Without a ListSections call the stored names are taken over first, since WriteList replaces
    // the whole list and would drop them.
    if (!listed) {
        const std::vector<std::string> before = ListedSections();
        listed.emplace(before.begin(), before.end());
    }
    // In the same transaction as the section, so that no crash parts them.
    if (listed->emplace(section).second) WriteList();
}

// Goes straight to the store, so the list does not list itself. `listed` must be filled before.
void SaveUtil::WriteList() const {
    Platform::Current().saves->Write(KeyOf(SavePath::SECTIONS),
                                     ToJsonText(std::vector<std::string>(listed->begin(), listed->end())));
}

}  // namespace game
