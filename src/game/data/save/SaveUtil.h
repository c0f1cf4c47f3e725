#pragma once

#include <map>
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

    /// Writes the section's text only when its image (`JsonImage`) differs from the one it had when
    /// it was last written, so a record that has not changed costs little. It counts as written
    /// either way (`HasWritten`).
    /// A record's text is written again only in the fields and items whose image has changed; the rest
    /// is copied from its last text.
    template <class T>
    static void SaveData(std::string_view section, const T& value) {
        SaveUtil& self = Instance();
        self.hasWritten = true;
        if constexpr (boost::describe::has_describe_members<T>::value) {
            if (self.IsAsWritten(section, self.rewriter.Take(value))) return;
            self.Write(section, self.rewriter.Write(self.Kept(section), value));
        } else {
            if (self.IsAsWritten(section, self.image.Take(value))) return;
            self.Kept(section).image.assign(self.image.Bytes());
            self.Write(section, ToJsonText(value));
        }
    }
    /// The same for a record that changes only when it is replaced, which renews `stamp`: saved again
    /// under the stamp of its last save, it is as it was written and needs no image.
    template <class T>
    static void SaveData(std::string_view section, const T& value, std::uint64_t stamp) {
        SaveUtil& self = Instance();
        if (self.IsSavedUnder(section, stamp)) {
            self.hasWritten = true;
            return;
        }
        SaveData(section, value);
        self.stamps.insert_or_assign(std::string(section), stamp);
    }
    /// Whether saving the value would write anything.
    template <class T>
    bool WouldWrite(std::string_view section, const T& value) {
        return !IsAsWritten(section, image.Take(value));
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
    /// The next save of each section writes its text whatever its image, which checks that what the
    /// game holds is what was written.
    void ForgetImages() {
        written.clear();
        stamps.clear();
    }

private:
    static void Read(std::string_view section, const std::function<void(const Json&)>& reader);
    bool IsAsWritten(std::string_view section, std::string_view bytes) const;
    bool IsSavedUnder(std::string_view section, std::uint64_t stamp) const;
    JsonWritten& Kept(std::string_view section);
    void Write(std::string_view section, std::string text);

    void WriteList() const;

    bool hasWritten = false;
    JsonImage image;        ///< Of the section being saved.
    JsonRewriter rewriter;  ///< Of the record being saved.
    /// The image of each section as it was when its text was last written, and a record's text then,
    /// each cut at its fields and their items (`JsonWritten`). The store holds that text until the next
    /// write, since no other code writes sections during play.
    std::map<std::string, JsonWritten, std::less<>> written;
    /// The stamp of each stamped record at its last save, while `written` holds its image.
    std::map<std::string, std::uint64_t, std::less<>> stamps;
    std::optional<std::set<std::string, std::less<>>> listed;  ///< Read at the first save.
};

}  // namespace game
