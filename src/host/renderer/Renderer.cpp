#include "host/renderer/Renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "host/renderer/BlendedPass.h"
#include "host/renderer/CoverMemo.h"
#include "host/renderer/Framebuffer.h"
#include "host/renderer/OpenArea.h"

namespace host {
namespace {

constexpr int kSamples = 4;
constexpr engine::Color kBarColor = engine::Color::Hex(0x161c2c);

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
out vec3 paint;
void main() {
    paint = color.rgb;
    gl_Position = position;
})";

constexpr const char* kFragmentShader = R"(
in vec3 paint;
out vec4 pixel;
void main() { pixel = vec4(paint, 1.0); })";

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view device = name != nullptr ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return device.find(word) != device.npos; });
}

void Clear(engine::Color color, GLbitfield further = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | further);
}

}  // namespace

class Renderer::Passes {
public:
    explicit Passes(bool multisamples) : multisamples(multisamples) { glDisable(GL_DITHER); }

    bool UsesKeptPixels() const { return !multisamples; }

    FrameStats Draw(glm::ivec2 window, bool kept) {
        Collect();
        stream.stats = {};
        const Letterbox box(window.x, window.y);
        open = OpenArea(box.size, interface.covers);
        // A software rasteriser pays for every pixel of a panel in each frame, which a window that keeps
        // its pixels saves while the panel would show the same as before. A window of a new size may be
        // given new pixels when the first frame at that size is shown, so the first two are drawn whole.
        framesAtSize = window == lastWindow ? framesAtSize + 1 : 0;
        lastWindow = window;
        const bool same =
            kept && !multisamples && !interface.covers.empty() &&
            memo.Same(box.size, CoveredPixels(box.size, interface.covers), interface, scene.overlay) &&
            framesAtSize >= 2;
        if (!kept || multisamples || interface.covers.empty()) memo.Forget();
        if (multisamples) {
            DrawSceneSmoothly(box);
        } else {
            DrawScene(box.corner, box.size, same);
        }
        glViewport(box.corner.x, box.corner.y, box.size.x, box.size.y);
        blended.Draw(interface, box, same ? std::span<const PixelRect>(open) : std::span<const PixelRect>());
        blended.Draw(scene.overlay);
        DrawBars(window, box);
        return stream.stats;
    }

private:
    void Collect() {
        const float aspect = engine::kScreenSize.x / engine::kScreenSize.y;
        engine::Guarded(nullptr, [&] { scene.Collect(engine::Camera::Main().Get(), aspect); });
        engine::Guarded(nullptr, [&] { engine::Canvas::Draw(interface); });
    }

    void DrawSceneSmoothly(const Letterbox& box) {
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        if (!resolved || resolved->Size() != box.size) {
            sampled.emplace(box.size, kSamples);
            resolved.emplace(box.size, 0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sampled->Id());
        DrawScene({0, 0}, box.size);
        // Samples can be resolved only into the same format and place, which a window may not offer.
        sampled->CopyTo(resolved->Id(), {0, 0});
        resolved->CopyTo(target, box.corner);
    }

    /// Only where the interface leaves the scene to be seen; `openOnly` also clears only there.
    void DrawScene(glm::ivec2 corner, glm::ivec2 size, bool openOnly = false) {
        glViewport(corner.x, corner.y, size.x, size.y);
        glDepthMask(GL_TRUE);
        if (openOnly) {
            glEnable(GL_SCISSOR_TEST);
            for (const PixelRect& rect : open) {
                ScissorTo(corner, rect);
                Clear(scene.background, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            }
        } else {
            // Clearing all is quicker than clearing a part, which draws.
            Clear(scene.background, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        DrawPlain(scene.opaque, corner, size);

        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        // The stencil lets only the first shadow on a pixel through.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        DrawPlain(scene.shadows, corner, size);
        glDisable(GL_STENCIL_TEST);

        // Lamplight multiplies the ground's own colour; added to it, it would look like mist.
        glBlendFunc(GL_DST_COLOR, GL_ONE);
        DrawPlain(scene.pools, corner, size);
        blended.Draw(scene.blended, open, corner, size);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Each open rectangle is a draw call of the triangles that may touch it.
    void DrawPlain(const engine::TriangleList& list, glm::ivec2 corner, glm::ivec2 size) {
        if (list.indices.empty()) return;
        std::vector<std::size_t> ends;
        culled.clear();
        KeepTouching<engine::TriangleList::Vertex>(list.vertices, list.indices, size, open, culled, ends,
                                                   extents);
        plain.Use();
        stream.Upload(list, culled);
        for (std::size_t i = 0, from = 0; i < open.size(); from = ends[i++]) {
            if (ends[i] == from) continue;
            ScissorTo(corner, open[i]);
            stream.Draw(from, ends[i] - from);
        }
    }

    static void DrawBars(glm::ivec2 window, const Letterbox& box) {
        const glm::ivec2 end = box.corner + box.size;
        glEnable(GL_SCISSOR_TEST);
        for (const glm::ivec4 bar :
             {glm::ivec4(0, 0, box.corner.x, window.y), glm::ivec4(0, 0, window.x, box.corner.y),
              glm::ivec4(end.x, 0, window.x - end.x, window.y),
              glm::ivec4(0, end.y, window.x, window.y - end.y)}) {
            if (bar.z <= 0 || bar.w <= 0) continue;
            glScissor(bar.x, bar.y, bar.z, bar.w);
            Clear(kBarColor);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    bool multisamples;
    std::optional<Framebuffer> sampled;
    std::optional<Framebuffer> resolved;
    CoverMemo memo;
    glm::ivec2 lastWindow{0};
    int framesAtSize = 0;
    VertexStream stream;
    Program plain{kVertexShader, kFragmentShader};
    BlendedPass blended{stream};

    // Kept from frame to frame only for their memory.
    engine::DrawList scene;
    engine::UiBatch interface;
    std::vector<PixelRect> open;
    std::vector<std::uint32_t> culled;
    std::vector<ClipExtent> extents;
};

Renderer::Renderer(Multisampling multisampling)
    : passes(
          std::make_unique<Passes>(multisampling == Multisampling::Always ||
                                   (multisampling == Multisampling::OnHardware && !IsSoftwareRasteriser()))) {
}

Renderer::~Renderer() = default;

FrameStats Renderer::Draw(int width, int height, bool kept) {
    return width > 0 && height > 0 ? passes->Draw({width, height}, kept) : FrameStats{};
}

bool Renderer::UsesKeptPixels() const {
    return passes->UsesKeptPixels();
}

}  // namespace host
