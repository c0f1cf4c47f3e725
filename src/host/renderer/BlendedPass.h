#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "host/renderer/Letterbox.h"
#include "host/renderer/OpenArea.h"
#include "host/renderer/Program.h"
#include "host/renderer/TextureCache.h"
#include "host/renderer/VertexStream.h"

namespace host {

/// Draws pictures, glyphs and plain colour over what is there: the interface, and all that is
/// translucent in the scene.
class BlendedPass {
public:
    explicit BlendedPass(VertexStream& stream) : stream(stream) {}

    void Draw(const engine::BlendedList& list);
    /// Only in the rectangles `open` of a viewport of `size` pixels at `corner`, with the scissor test on.
    void Draw(const engine::BlendedList& list, std::span<const PixelRect> open, glm::ivec2 corner,
              glm::ivec2 size);
    /// Opaque runs without blending; where `only` has rectangles of the letterbox's pixels, only in those.
    void Draw(const engine::UiBatch& batch, const Letterbox& box, std::span<const PixelRect> only = {});

    /// What a shader can do. A software rasteriser pays for each on every pixel, used or not.
    enum Feature : unsigned { kPicture = 1, kGlyphs = 2, kHole = 4, kScreenUnits = 8, kGreying = 16 };

    /// Consecutive triangles that one shader draws.
    struct Stretch {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        unsigned features = 0;
    };

    /// The vertices of a list with the indices that are drawn.
    template <class Vertex>
    struct Triangles {
        const std::vector<Vertex>& vertices;
        const std::vector<std::uint32_t>& indices;
    };

    /// Gives the large parts of a run, such as panels and dimmed backgrounds, a simpler shader; a stretch
    /// greys only where one of its triangles is grey.
    static std::vector<Stretch> Divide(const Triangles<engine::UiVertex>& batch, const engine::UiRun& run);

private:
    /// Binds the pages of one of the runs of `list`, which draws its pictures with at least
    /// `leastTexelsPerPixel`; 0 where that is not known.
    void BindPages(const auto& list, const engine::UiRun& run, float leastTexelsPerPixel = 0);
    const Program& Use(unsigned features);
    void DrawRun(const engine::BlendedList& list, const engine::UiRun& run, std::size_t firstIndex,
                 std::size_t indexCount);

    VertexStream& stream;
    // Kept from frame to frame only for their memory.
    std::vector<std::uint32_t> culled;
    std::vector<std::uint32_t> merged;
    std::vector<std::uint32_t> kept;
    TextureCache textures;
    std::map<unsigned, Program> programs;
};

}  // namespace host
