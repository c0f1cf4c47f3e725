#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

/// A texture that many sprites share. It is packed as its pictures and their places, and put together
/// only when it is drawn: a changed sprite then costs the packer one small picture, not a whole page.
class SpritePage : public Texture {
public:
    static constexpr std::string_view kEnding = ".page";
    /// Each picture's edge is repeated this many pixels outwards, so that filtering meets no neighbour.
    static constexpr int kPadding = 4;

    struct Picture {
        int x = 0;
        int y = 0;
        std::string png;  ///< RGBA with premultiplied alpha.
    };

    /// Throws on damaged bytes.
    static std::shared_ptr<SpritePage> Decode(std::string_view bytes);
    std::string Encode() const;

    std::vector<std::uint8_t> Pixels() const override;

    std::vector<Picture> pictures;
};

}  // namespace engine
