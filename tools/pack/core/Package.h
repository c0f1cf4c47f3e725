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

/// Pixels to a canvas unit in a picture, so that it stays sharp on dense displays.
inline constexpr float kPictureDensity = 2;

/// A sprite before it has a place on a page.
struct Picture {
    std::string png;         ///< RGBA with premultiplied alpha.
    engine::Vec2 size{0};    ///< In canvas units.
    engine::Vec4 border{0};  ///< Nine-slice insets in canvas units: left, top, right, bottom.
};

/// `rgba` holds the top row first.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

/// Everything that is being packed, by package path. A path's first folder decides its bundle.
struct Package {
    /// Both throw when the path belongs to no bundle or is taken by something else.
    void Add(const std::string& path, std::string bytes);
    void AddPicture(const std::string& path, Picture picture);

    Cache cache;
    Problems problems;
    std::map<std::string, std::string> assets;
    std::map<std::string, Picture> pictures;
    /// For each asset, the others that it refers to.
    std::map<std::string, std::set<std::string>> references;
};

}  // namespace pack
