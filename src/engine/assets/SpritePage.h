#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

/// A texture that many sprites share. It is packed as its pictures and their places: a changed sprite
/// costs the packer one small picture, and the renderer decodes only those that it draws.
class SpritePage : public Texture {
public:
    static constexpr std::string_view kEnding = ".page";
    /// The longest side that every OpenGL ES 3 device takes.
    static constexpr int kLargestSide = 2048;
    /// Each picture's edge is repeated at least this many pixels outwards, so that filtering meets no
    /// neighbour. Places are whole squares of this side, so that two mipmap levels mix none either.
    static constexpr int kPadding = 4;

    struct Picture {
        glm::ivec2 corner{0};  ///< The top left of its place, padding included.
        glm::ivec2 size{0};    ///< Of that place.
        std::string png;       ///< RGBA with premultiplied alpha; empty while it is left in `packed`.
        FileSlice packed;

        /// The whole place, top row first; clear when the picture is damaged.
        std::vector<std::uint8_t> Pixels() const;
    };

    /// Throws on damaged bytes. Where `file` holds the same bytes, the pictures stay there until they are
    /// decoded.
    static std::shared_ptr<SpritePage> Decode(std::string_view bytes, const FileSlice& file = {});
    std::string Encode() const;

    std::vector<std::uint8_t> Pixels() const override;

    std::vector<Picture> pictures;
};

}  // namespace engine
