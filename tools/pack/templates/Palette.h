#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Element.h"

namespace pack {

/// The named colours of the game.
class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    /// Reads "#41c36b", "go" or "go/60". Throws on anything else.
    engine::Color Resolve(std::string_view text) const;
    /// Writes every named colour in hexadecimal, in the attributes named after a colour, tint or glow.
    void ResolveAll(engine::Element& root) const;

private:
    std::map<std::string, engine::Color, std::less<>> colors;
};

}  // namespace pack
