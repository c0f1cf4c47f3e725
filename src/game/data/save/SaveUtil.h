#pragma once

#include <set>

#include "game/data/save/SaveCodecs.h"
#include "game/data/save/SavePath.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// A stored section that does not parse or does not fit its record.
class DamagedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stores records as JSON under "1_" and their section's name. What a frame writes becomes lasting
/// together, at the frame's end.
class SaveUtil : public Singleton<SaveUtil> {
public:
    static std::string KeyOf(std::string_view section);
    static bool HasData(std::string_view section);

    template <class T>
    static void SaveData(std::string_view section, const T& value) {
        Instance().Write(section, ToJsonText(value));
    }

    /// `fallback` when nothing is stored; it also supplies the fields that the stored value lacks.
    /// Throws `DamagedSave`.
    template <class T>
    static T LoadData(std::string_view section, T fallback = T()) {
        Read(section, [&](const Json& stored) { ReadJson(stored, fallback); });
        return fallback;
    }

    /// The sections that earlier saves held (`SavePath::SECTIONS`). One on the list that is missing is
    /// damage; one that is not (which a newer game added) starts from its default. Throws `DamagedSave`.
    static std::vector<std::string> ListedSections();
    /// At a load: lists these stored sections too, and from now on each section at its first save.
    void ListSections(const std::vector<std::string>& stored);

    /// Whether a section has been saved since `ForgetWrites`.
    bool HasWritten() const { return hasWritten; }
    void ForgetWrites() { hasWritten = false; }

private:
    static void Read(std::string_view section, const std::function<void(const Json&)>& reader);
    void Write(std::string_view section, std::string text);

    void WriteList() const;

    bool hasWritten = false;
    std::optional<std::set<std::string, std::less<>>> listed;  ///< Read at the first save.
};

}  // namespace game
