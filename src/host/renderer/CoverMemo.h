#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "host/renderer/OpenArea.h"

namespace host {

/// The scene is never drawn under the interface's opaque covers, so what they show depends only on what
/// the interface and the particles over it draw there. This notes all of that for a frame, so that a
/// frame that would paint those pixels as the last one did can keep them and draw only the open area.
class CoverMemo {
public:
    /// Whether the pixels under `covered` in a picture of `size` come out as in the frame noted last.
    /// Notes this one.
    bool Same(glm::ivec2 size, std::span<const PixelRect> covered, const engine::UiBatch& interface,
              const engine::BlendedList& overlay);
    /// The next frame is drawn whole.
    void Forget();

private:
    void Note(const void* bytes, std::size_t count);
    void Note(const auto& value) { Note(&value, sizeof(value)); }
    /// Its fields one by one, as it may have padding.
    void NoteVertex(const auto& vertex);
    void NoteTexture(const engine::AssetPtr<engine::Texture>& texture);

    std::vector<std::byte> noted;
    std::vector<std::byte> last;
    /// The textures of what was noted, held so that no other texture takes the address of one.
    std::vector<engine::AssetPtr<engine::Texture>> textures;
    std::vector<engine::AssetPtr<engine::Texture>> lastTextures;
};

}  // namespace host
