#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "pack/core/Cache.h"
#include "pack/core/SourceError.h"

namespace pack {

/// Pixels to a canvas unit in a sprite, so that it stays sharp on dense displays.
inline constexpr float kSpriteDensity = 2;

/// A sprite before it has a place on a page.
struct SpriteArt {
    std::string png;         ///< RGBA with premultiplied alpha.
    engine::Vec2 size{0};    ///< In canvas units.
    engine::Vec4 border{0};  ///< Nine-slice insets in canvas units: left, top, right, bottom.
};

/// `rgba` holds the top row first.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

/// The name of the bundle that holds a package path. Throws when there is none.
std::string BundleOf(std::string_view path);
/// The bundles that the game asks for by name. They are written even when they are empty.
std::set<std::string> RequiredBundles();

/// Everything that is being packed, by package path.
struct Package {
    /// Both throw when the path belongs to no bundle or is taken by something else.
    void Add(const std::string& path, const std::string& bytes);
    void AddSprite(const std::string& path, SpriteArt art);

    Cache cache;
    Problems problems;
    std::map<std::string, std::string> assets;
    std::map<std::string, SpriteArt> sprites;
    /// For each asset, the others that it refers to.
    std::map<std::string, std::set<std::string>> references;
};

}  // namespace pack
