#pragma once

#include <map>
#include <string>

#include "pack/core/Package.h"

namespace pack {

/// Sprites with their places on shared pages, as the entries that the engine reads.
struct SpritePages {
    /// The pages are named `pagePrefix` and a number. Sprites of one group, which are shown together, share
    /// pages of their own; a sprite that `groups` leaves out is in the group that has no name. Throws when a
    /// sprite is larger than a page.
    SpritePages(const std::map<std::string, SpriteArt>& art, const std::string& pagePrefix,
                const std::map<std::string, std::string>& groups = {});

    /// All by package path.
    std::map<std::string, std::string> pages;
    std::map<std::string, std::string> sprites;
    std::map<std::string, std::string> atlases;
};

}  // namespace pack
