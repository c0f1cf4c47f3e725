#include "host/renderer/TextureCache.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace host {
namespace {

using engine::SpritePage;
using engine::Vec2;

/// Smaller levels would mix a sprite with its neighbours on the page.
constexpr int kPictureLevels = 3;

bool IsPicture(const engine::Texture& texture) {
    return texture.channels == 4;
}

int LevelCount(const engine::Texture& texture) {
    const int possible = std::bit_width(static_cast<unsigned>(std::min(texture.width, texture.height)));
    return IsPicture(texture) ? std::min(kPictureLevels, possible) : 1;
}

/// The finest levels that a copy drawn with at least `leastTexelsPerPixel` can leave out. A copy of the
/// coarser levels alone samples as they did, since each is half the size of the one before.
int SkippedFor(const engine::Texture& texture, float leastTexelsPerPixel) {
    int skipped = 0;
    for (float enough = TextureCache::kCoarseEnough;
         skipped + 1 < LevelCount(texture) && leastTexelsPerPixel >= enough; enough *= 2) {
        ++skipped;
    }
    return skipped;
}

/// Makes the bound texture with all but the `skipped` finest levels.
void Allocate(const engine::Texture& texture, int skipped) {
    const int levels = LevelCount(texture) - skipped;
    glTexStorage2D(GL_TEXTURE_2D, levels, IsPicture(texture) ? GL_RGBA8 : GL_R8, texture.width >> skipped,
                   texture.height >> skipped);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// Averages each two by two RGBA pixels, in place. A software rasteriser takes far longer to do this.
void Halve(std::uint8_t* pixels, glm::ivec2 size) {
    const int stride = size.x * 4;
    std::uint8_t* out = pixels;
    for (int y = 0; y < size.y / 2; ++y) {
        const std::uint8_t* in = pixels + 2 * y * stride;
        for (int x = 0; x < size.x / 2; ++x, in += 8) {
            for (int c = 0; c < 4; ++c)
                *out++ = (in[c] + in[c + 4] + in[c + stride] + in[c + stride + 4] + 2) / 4;
        }
    }
}

/// Replaces a rectangle of the bound texture, on every level that it has.
void Upload(const engine::Texture& texture, int skipped, glm::ivec2 corner, glm::ivec2 size,
            std::vector<std::uint8_t> pixels) {
    pixels.resize(static_cast<std::size_t>(size.x) * size.y * texture.channels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < LevelCount(texture); ++level) {
        if (level > 0) Halve(pixels.data(), std::exchange(size, size / 2));
        if (level < skipped) continue;
        glTexSubImage2D(GL_TEXTURE_2D, level - skipped, corner.x >> level, corner.y >> level, size.x, size.y,
                        IsPicture(texture) ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    }
}

bool IsAtAny(const SpritePage& page, const SpritePage::Picture& picture, std::span<const Vec2> spots) {
    const Vec2 pageSize(page.width, page.height);
    const engine::Rect place{Vec2(picture.corner) / pageSize, Vec2(picture.corner + picture.size) / pageSize};
    return std::ranges::any_of(spots, [&](Vec2 spot) { return place.Contains(spot); });
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies) glDeleteTextures(1, &copy.id);
}

void TextureCache::Bind(int unit, const engine::AssetPtr<engine::Texture>& texture,
                        std::span<const Vec2> spots, float leastTexelsPerPixel) {
    // The second level at half size samples as that level did: the same texels, with the same weights.
    const int skipped = SkippedFor(*texture, leastTexelsPerPixel);
    Copy& copy = copies[texture];
    // A copy without its finest levels is made again, with those drawn, once something is drawn finer.
    const bool isNew = copy.skipped < 0 || skipped < copy.skipped;
    if (isNew) {
        glDeleteTextures(1, &copy.id);
        copy = {.skipped = skipped};
        glGenTextures(1, &copy.id);
    }
    copy.drawn = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (isNew) Allocate(*texture, copy.skipped);

    const auto* page = dynamic_cast<const SpritePage*>(texture.get());
    if (page == nullptr) {
        const std::optional<int> had = std::exchange(copy.revision, texture->revision);
        if (had == texture->revision) return;
        // A new copy is filled in whole, so that filtering finds nothing undefined beside a change.
        std::vector<engine::Texture::Patch> patches =
            had ? texture->PatchesSince(*had)
                : std::vector{
                      engine::Texture::Patch{{0, 0}, {texture->width, texture->height}, texture->Pixels()}};
        for (engine::Texture::Patch& patch : patches) {
            Upload(*texture, copy.skipped, patch.corner, patch.size, std::move(patch.pixels));
        }
        return;
    }
    if (isNew) {
        for (const SpritePage::Picture& picture : page->pictures) copy.missing.push_back(&picture);
    }
    std::erase_if(copy.missing, [&](const SpritePage::Picture* picture) {
        const bool isNeeded = IsAtAny(*page, *picture, spots);
        if (isNeeded) Upload(*page, copy.skipped, picture->corner, picture->size, picture->Pixels());
        return isNeeded;
    });
}

void TextureCache::Sweep() {
    ++frame;
    std::erase_if(copies, [&](const auto& entry) {
        if (!entry.first.expired() && frame - entry.second.drawn <= kUnusedFrames) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies) {
        const auto alive = texture.lock();
        if (!alive || copy.skipped < 0) continue;
        for (int level = copy.skipped; level < LevelCount(*alive); ++level) {
            bytes +=
                static_cast<std::size_t>(alive->width >> level) * (alive->height >> level) * alive->channels;
        }
    }
    return bytes;
}

}  // namespace host
