#include "host/renderer/TextureCache.h"

namespace host {
namespace {

/// Smaller levels would mix a sprite with its neighbours on the page.
constexpr int kSmallestLevel = 2;

void Upload(const engine::Texture& texture) {
    const bool isPicture = texture.channels == 4;
    std::vector<std::uint8_t> pixels = texture.Pixels();
    pixels.resize(static_cast<std::size_t>(texture.width) * texture.height * texture.channels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isPicture ? GL_RGBA8 : GL_R8, texture.width, texture.height, 0,
                 isPicture ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isPicture ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, isPicture ? kSmallestLevel : 0);
    if (isPicture) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies) glDeleteTextures(1, &copy.id);
}

void TextureCache::Bind(int unit, const engine::AssetPtr<engine::Texture>& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture);
    Copy& copy = entry->second;
    if (isNew) glGenTextures(1, &copy.id);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (isNew || copy.revision != texture->revision) Upload(*texture);
    copy.revision = texture->revision;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace host
