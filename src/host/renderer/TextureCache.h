#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/assets/SpritePage.h"

namespace host {

/// The device's copies of textures, made at first use and freed once nothing has drawn them for a while.
/// A sprite page is filled in picture by picture, since decoding a whole one would hold up several frames.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Where a page is drawn with at least this many texels to a pixel along each axis, its copy leaves out
    /// the finest level: with the picture shader's bias of -0.3, the level that a device picks is the
    /// second or a coarser one from 2^0.8 = 1.74 texels to a pixel; the rest is room for a device that
    /// finds the level roughly. At twice as many it leaves out the second level too, as a device then
    /// picks the third from 2^1.8 = 3.48.
    static constexpr float kCoarseEnough = 1.87f;
    /// The most texels to a pixel that tell `Bind` anything: a page's copy keeps at least its coarsest level.
    static constexpr float kCoarsest = 2 * kCoarseEnough;

    /// `spots` has a texture coordinate within each picture of a sprite page that is about to be drawn,
    /// and `leastTexelsPerPixel` the least that any of them is drawn with; 0 where that is not known.
    void Bind(int unit, const engine::AssetPtr<engine::Texture>& texture,
              std::span<const engine::Vec2> spots = {}, float leastTexelsPerPixel = 0);
    /// Frames, of `Sweep`, after which a copy that nothing has drawn is freed: the pages of a window closed
    /// a second ago, or of the loading screen, cost nothing until they show again.
    static constexpr int kUnusedFrames = 30;

    /// Once a frame: frees the copies of textures that no longer exist or were last drawn too long ago.
    void Sweep();
    /// The copies held, and their bytes on all levels.
    std::size_t Copies() const { return copies.size(); }
    std::size_t Bytes() const;

private:
    struct Copy {
        GLuint id = 0;
        int skipped = -1;  ///< The levels left out at the fine end; none until the copy is made.
        std::optional<int> revision;
        std::int64_t drawn = 0;  ///< The frame that last drew it.
        std::vector<const engine::SpritePage::Picture*> missing;
    };

    std::map<std::weak_ptr<const engine::Texture>, Copy, std::owner_less<>> copies;
    std::int64_t frame = 0;
};

}  // namespace host
