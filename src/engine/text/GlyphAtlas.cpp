/*
 * Turns glyphs into distance-field pictures and packs them onto texture pages. A new glyph is
 * rendered at three times the texel size, measured once per texel and added as a patch to the open
 * page, or to a fresh one when that is full. Full pages live on through the pictures that refer to
 * them.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/DistanceField.h"

namespace engine {

namespace {

constexpr int kOversampling = 3;  // Odd, so that the middle of a texel is that of a sample.
// An em is 144 samples, and the margin on each side of a glyph is 36.
constexpr int kSamplesPerEm = GlyphAtlas::kPixelsPerEm * kOversampling;
constexpr int kMargin = GlyphAtlas::kReachInPixels * kOversampling;

}  // namespace

/// Filled in shelves from the top. It holds only its glyphs' fields, which are all that ever changes.
class GlyphAtlas::Page : public Texture {
public:
    Page() {
        width = height = kPageSize;
        channels = 1;
    }

    std::vector<std::uint8_t> Pixels() const override {
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(kPageSize) * kPageSize);
        for (const Patch& glyph : glyphs) {
            for (int y = 0; y < glyph.size.y; ++y) {
                std::copy_n(glyph.pixels.begin() + y * glyph.size.x, glyph.size.x,
                            texels.begin() + (glyph.corner.y + y) * kPageSize + glyph.corner.x);
            }
        }
        return texels;
    }

    /// Each glyph is a revision.
    std::vector<Patch> PatchesSince(int since) const override {
        // Relies on `revision` counting the patches, which Add keeps in step: from 3, a page at 5
        // gives its last two.
        return {glyphs.begin() + std::clamp(since, 0, revision), glyphs.end()};
    }

    /// The top left of a free place; nothing when the page is full.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        // A glyph too wide for the rest of the shelf starts a new one below the tallest glyph so
        // far.
        if (next.x + size.x > kPageSize) next = {0, shelfBottom};
        if (next.y + size.y > kPageSize) return std::nullopt;
        shelfBottom = std::max(shelfBottom, next.y + size.y);
        return std::exchange(next, {next.x + size.x, next.y});
    }

    void Add(Patch glyph) {
        glyphs.push_back(std::move(glyph));
        ++revision;
    }

private:
    std::vector<Patch> glyphs;
    glm::ivec2 next{0};
    int shelfBottom = 0;
};

const GlyphPicture& GlyphAtlas::Picture(const FontFace& face, char32_t code) {
    // Blank pictures are remembered too, so a space is rendered only once. Map entries stay in
    // place, which keeps returned references valid.
    const auto [entry, isNew] = pictures.try_emplace({&face, code});
    if (isNew) entry->second = Add(face.Render(code, kSamplesPerEm));
    return entry->second;
}

std::uint8_t GlyphAtlas::EdgeAt(float ems) {
    // The extra 0.5 rounds to the nearest value: 0 ems gives 128, 0.125 gives 64 and 0.25 gives 0.
    // Deep inside, the value stops at 255.
    return static_cast<std::uint8_t>(std::clamp(128.5f - ems * (128 / kReach), 0.0f, 255.0f));
}

GlyphPicture GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};

    // Rounded up to whole texels: 70 samples and two margins make 142, hence 48 texels, which span
    // 144 samples.
    const glm::ivec2 size =
        (glm::ivec2(bitmap.width, bitmap.height) + 2 * kMargin + kOversampling - 1) / kOversampling;
    const glm::ivec2 samples = size * kOversampling;
    // The first point is at -35, the middle of the texel that covers samples -36 to -34.
    const std::vector<float> distances =
        SignedDistances(bitmap, glm::ivec2(kOversampling / 2 - kMargin), kOversampling, size);

    std::optional<glm::ivec2> corner = openPage ? openPage->Reserve(size) : std::nullopt;
    if (!corner) {
        openPage = std::make_shared<Page>();
        corner = openPage->Reserve(size);
    }
    Texture::Patch glyph{*corner, size, std::vector<std::uint8_t>(distances.size())};
    std::ranges::transform(distances, glyph.pixels.begin(),
                           [](float distance) { return EdgeAt(distance / kSamplesPerEm); });
    openPage->Add(std::move(glyph));

    // Rounding up adds its spare samples at the right and bottom, so the bottom is measured from
    // the top: with `top` 100 and 144 samples it is 100 + 36 - 144 = -8.
    const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top + kMargin - samples.y);
    return {openPage,
            {Vec2(*corner) / Vec2(kPageSize), Vec2(*corner + size) / Vec2(kPageSize)},
            {bottomLeft / Vec2(kSamplesPerEm), (bottomLeft + Vec2(samples)) / Vec2(kSamplesPerEm)}};
}

}  // namespace engine
