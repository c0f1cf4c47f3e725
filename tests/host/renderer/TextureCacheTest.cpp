#include "host/renderer/TextureCache.h"

#include <gtest/gtest.h>

#include <array>

#include "host/renderer/Screenshot.h"

namespace host {
namespace {

/// A distance-field page of one channel, which the cache uploads whole.
struct Field : engine::Texture {
    Field() {
        width = height = 64;
        channels = 1;
    }
    std::vector<std::uint8_t> Pixels() const override { return std::vector<std::uint8_t>(64 * 64, 200); }
};

/// The red of a texel of the texture bound to the active unit.
std::uint8_t BoundTexel() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(bound),
                           0);
    std::array<std::uint8_t, 4> rgba{};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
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

}  // namespace
}  // namespace host
