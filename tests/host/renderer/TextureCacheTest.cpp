/*
 * Checks when the cache makes, keeps, refines and frees its copies of textures on the device. Bind
 * makes or reuses a copy, and Sweep marks the passing of a frame, after which copies left unbound
 * for too long are freed. The tests count copies and bytes, and read single texels back to see
 * that the right picture is there. A Screenshot is created first in each test, because the cache
 * needs a current GL context.
 */
#include "host/renderer/TextureCache.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <array>

#include "host/renderer/Screenshot.h"

namespace host {
namespace {

/// A distance-field page of one channel, which the cache uploads whole.
struct Field : engine::Texture {
    // One byte a texel and no smaller levels, so a copy counts 64 * 64 = 4096 bytes.
    Field() {
        width = height = 64;
        channels = 1;
    }
    std::vector<std::uint8_t> Pixels() const override { return std::vector<std::uint8_t>(64 * 64, 200); }
};

/// Two pictures of red 200 and 100, each of 8 by 8 pixels within its padding, side by side.
std::shared_ptr<engine::SpritePage> TwoPictures() {
    constexpr int kPlace = 8 + 2 * engine::SpritePage::kPadding;
    auto page = std::make_shared<engine::SpritePage>();
    page->width = 2 * kPlace;
    page->height = kPlace;
    for (const std::uint8_t red : {200, 100}) {
        // The corner is worked out before the new picture is added, so the first starts at 0 and
        // the second one place further on.
        auto& picture =
            page->pictures.emplace_back(glm::ivec2(kPlace * page->pictures.size(), 0), glm::ivec2(kPlace));
        const std::vector<glm::u8vec4> pixels(8 * 8, glm::u8vec4(red, 0, 0, 255));
        stbi_write_png_to_func(
            [](void* png, void* bytes, int count) {
                static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), count);
            },
            &picture.png, 8, 8, 4, pixels.data(), 0);
    }
    return page;
}

/// The red of a texel of the finest level of the texture bound to the active unit.
std::uint8_t BoundTexel(glm::ivec2 at = {10, 10}) {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(bound),
                           0);
    std::array<std::uint8_t, 4> rgba{};
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return rgba[0];
}

TEST(TextureCache, FreesACopyThatNothingHasDrawnForAWhileAndMakesItAgainWhenItIsDrawn) {
    const Screenshot context({8, 8});  // Only for its current context.
    TextureCache cache;
    const auto shown = std::make_shared<Field>();
    const auto hidden = std::make_shared<Field>();
    cache.Bind(0, shown);
    cache.Bind(0, hidden);
    EXPECT_EQ(cache.Bytes(), 2u * 64 * 64);

    // Sweep comes before Bind, as at the start of a frame. The hidden texture was bound only
    // before the loop, so it survives kUnusedFrames sweeps and goes with the next.
    for (int frame = 0; frame < TextureCache::kUnusedFrames; ++frame) {
        cache.Sweep();
        cache.Bind(0, shown);
    }
    EXPECT_EQ(cache.Copies(), 2u) << "not yet";
    cache.Sweep();
    cache.Bind(0, shown);
    EXPECT_EQ(cache.Copies(), 1u) << "the one not drawn is freed";
    EXPECT_EQ(cache.Bytes(), 64u * 64);

    cache.Bind(0, hidden);
    EXPECT_EQ(cache.Copies(), 2u);
    EXPECT_EQ(BoundTexel(), 200) << "made again in whole";
}

TEST(TextureCache, KeepsACopyMadeLateWhileItIsDrawn) {
    const Screenshot context({8, 8});
    TextureCache cache;
    // Enough sweeps to free an unused copy pass before this one exists. Its age must count from
    // when it was made, or the first sweep after would free it.
    for (int frame = 0; frame <= TextureCache::kUnusedFrames; ++frame) cache.Sweep();
    const auto page = TwoPictures();
    // The middle of the first picture. The later binds name no spot, so the picture must still be
    // there from the first.
    const std::array first{engine::Vec2(0.25f, 0.5f)};
    cache.Bind(0, page, first);
    for (int frame = 0; frame < 3; ++frame) {
        cache.Sweep();
        cache.Bind(0, page);
        EXPECT_EQ(BoundTexel(), 200) << "the picture drawn first is still there, after " << frame;
    }
}

TEST(TextureCache, LeavesOutTheFineLevelsThatAPageIsNotDrawnWithAndMakesThemOnceItIs) {
    const Screenshot context({8, 8});
    TextureCache cache;
    const auto page = TwoPictures();  // 32 by 16 texels, three levels.
    const std::array spots{engine::Vec2(0.25f, 0.5f), engine::Vec2(0.75f, 0.5f)};
    struct Case {
        float texelsPerPixel;
        int finestWidth;
        std::size_t bytes;
    };
    // From coarse to fine, as a window that grows: each finer draw makes the copy again.
    for (const auto [texelsPerPixel, width, bytes] :
         {Case{TextureCache::kCoarsest, 8, 8 * 4 * 4},
          Case{TextureCache::kCoarseEnough, 16, (16 * 8 + 8 * 4) * 4},
          Case{0, 32, (32 * 16 + 16 * 8 + 8 * 4) * 4}}) {
        cache.Bind(0, page, spots, texelsPerPixel);
        EXPECT_EQ(cache.Bytes(), bytes) << texelsPerPixel;
        // The sampled texels are at the pictures' edges: at width 32 they are 4 and 27, the first
        // of the left picture and the last of the right one.
        EXPECT_EQ(BoundTexel({width / 8, width / 8}), 200) << texelsPerPixel;
        EXPECT_EQ(BoundTexel({width - 1 - width / 8, width / 8}), 100) << texelsPerPixel;
    }
    cache.Bind(0, page, spots, TextureCache::kCoarsest);
    EXPECT_EQ(cache.Bytes(), (32 * 16 + 16 * 8 + 8 * 4) * 4u) << "a coarser draw keeps the levels made";
}

}  // namespace
}  // namespace host
