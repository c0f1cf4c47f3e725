/*
 * Chooses the face, code and advance for each character and remembers the choice, with one set of
 * fonts per world, built on first use. The Latin face of the wanted weight comes first, then the
 * Chinese one, then a question mark. Glyphs point at the set's own faces, so they are valid only
 * while it lives.
 */
#include "engine/text/FontSet.h"

#include <optional>

#include "engine/World.h"
#include "engine/assets/AssetLibrary.h"

namespace engine {

namespace {

// The Chinese face has one thin weight; these bring it near the two Latin ones.
constexpr float kRegularThickening = 0.004f;
constexpr float kBoldThickening = 0.012f;

struct WorldFonts {
    std::optional<FontSet> fonts;
};

AssetPtr<TextAsset> FindFile(const char* path) {
    return std::dynamic_pointer_cast<const TextAsset>(World::Current().Single<AssetLibrary>().Find(path));
}

bool IsControl(char32_t code) {
    return code < U' ';
}

}  // namespace

FontSet* FontSet::Current() {
    std::optional<FontSet>& fonts = World::Current().Single<WorldFonts>().fonts;
    if (!fonts) {
        const auto regular = FindFile(kRegularPath);
        const auto bold = FindFile(kBoldPath);
        const auto chinese = FindFile(kChinesePath);
        // Nothing is kept on failure, so the next call looks for the files again.
        if (!regular || !bold || !chinese) return nullptr;
        fonts.emplace(regular, bold, chinese);
    }
    return &*fonts;
}

FontSet::FontSet(AssetPtr<TextAsset> regular, AssetPtr<TextAsset> bold, AssetPtr<TextAsset> chinese)
    : regular(std::move(regular)), bold(std::move(bold)), chinese(std::move(chinese)) {}

bool FontSet::HasGlyph(char32_t code) const {
    return IsControl(code) || regular.Has(code) || chinese.Has(code);
}

const Glyph& FontSet::Find(char32_t code, bool isBold) {
    // The lowest bit is the weight: 'A', 65, has the keys 130 and 131. References into the map
    // survive later insertions, so layouts can hold pointers to glyphs.
    const auto [entry, isNew] = glyphs.try_emplace(code << 1 | (isBold ? 1 : 0));
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const FontFace& latin = isBold ? bold : regular;
    if (IsControl(code)) {
        // The space's code makes layout treat control characters as blanks. A tab is as wide as a
        // space, the others have no width.
        glyph = {&latin, U' ', code == U'\t' ? latin.Advance(U' ') : 0};
    } else if (latin.Has(code)) {
        glyph = {&latin, code, latin.Advance(code)};
    } else if (chinese.Has(code)) {
        glyph = {&chinese, code, chinese.Advance(code), isBold ? kBoldThickening : kRegularThickening};
    } else {
        glyph = {&latin, U'?', latin.Advance(U'?')};
    }
    return glyph;
}

}  // namespace engine
