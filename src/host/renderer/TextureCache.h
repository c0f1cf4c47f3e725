#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/assets/Sprite.h"

namespace host {

/// The device's copies of textures, made at first use.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    void Bind(int unit, const engine::AssetPtr<engine::Texture>& texture);
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Copy {
        GLuint id = 0;
        int revision = 0;
    };

    std::map<std::weak_ptr<const engine::Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace host
