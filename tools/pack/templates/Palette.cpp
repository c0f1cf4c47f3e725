/*
 * Holds the named colours of an XML file and writes them into element trees as hexadecimal.
 * Attributes are chosen by their names, their values are split at semicolons, and each entry that
 * belongs to the palette is resolved and replaced.
 */
#include "pack/templates/Palette.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/FieldText.h"
#include "pack/core/Elements.h"
#include "pack/core/Files.h"
#include "pack/core/SourceError.h"

namespace pack {
namespace {

using engine::Color;
using engine::Element;

// Case matters. Most names match by their ending, as textColor does; the prefix lets in names such
// as color2.
bool NamesColor(std::string_view attribute) {
    for (const std::string_view ending : {"color", "Color", "colors", "Colors", "tint", "Tint", "glow"}) {
        if (attribute.ends_with(ending)) return true;
    }
    return attribute.starts_with("color");
}

std::string Hex(Color color) {
    // Rounds to the nearest step: an opacity of 0.6 is 153, written 99.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

}  // namespace

Palette::Palette(const std::filesystem::path& file) {
    for (const Element& entry : ReadXml(file).children) {
        At(entry.origin, [&] {
            const std::string& name = Attribute(entry, "name");
            // The value is resolved before its name is stored, so an entry can build on those
            // above it, as in go/60 after go, but not on itself or on later ones.
            if (!colors.emplace(name, Resolve(Attribute(entry, "value"))).second) {
                throw std::invalid_argument(fmt::format("the colour {} is declared twice", name));
            }
        });
    }
}

Color Palette::Resolve(std::string_view text) const {
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        float percent = 0;
        engine::ParseField(text.substr(slash + 1), percent);
        if (percent < 0 || percent > 100) throw std::invalid_argument("opacity goes from 0 to 100");
        // What stands before the slash is resolved by the same rules, then given the opacity:
        // go/60 is the colour go with an alpha of 0.6.
        return Resolve(text.substr(0, slash)).WithAlpha(percent / 100);
    }
    if (const auto named = colors.find(text); named != colors.end()) return named->second;
    // A declared name wins; otherwise the text must begin with #, even if `Parse` would accept it
    // without.
    if (const auto color = Color::Parse(text); color && text.starts_with('#')) return *color;
    throw std::invalid_argument(fmt::format("unknown colour \"{}\"", text));
}

void Palette::ResolveAll(Element& root) const {
    ForEachElement(root, [this](Element& element) {
        for (auto& [name, value] : element.attributes) {
            if (!NamesColor(name)) continue;
            // What is no colour of ours stays, for the reader of the attribute to accept or refuse.
            std::vector<std::string> entries;
            for (const std::string_view entry : engine::SplitFields(value, ';')) {
                const std::string_view base = entry.substr(0, entry.find('/'));
                // Only the part before the slash decides. An entry that begins with # but cannot
                // be read therefore throws, while an undeclared word is copied unchanged.
                const bool isOurs = colors.contains(base) || base.starts_with('#');
                entries.push_back(isOurs ? At(element.origin, [&] { return Hex(Resolve(entry)); })
                                         : std::string(entry));
            }
            value = fmt::format("{}", fmt::join(entries, "; "));
        }
    });
}

}  // namespace pack
