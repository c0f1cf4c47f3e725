#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/assets/SpritePage.h"

namespace host {

/// The device's copies of textures, made at first use. A sprite page is filled in picture by picture,
/// since decoding a whole one would hold up several frames.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// `spots` has a texture coordinate within each picture of a sprite page that is about to be drawn.
    void Bind(int unit, const engine::AssetPtr<engine::Texture>& texture,
              std::span<const engine::Vec2> spots = {});
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Copy {
        GLuint id = 0;
        std::optional<int> revision;
        std::vector<const engine::SpritePage::Picture*> missing;
    };

    std::map<std::weak_ptr<const engine::Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace host
