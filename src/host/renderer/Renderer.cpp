#include "host/renderer/Renderer.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>
#include <type_traits>

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "host/renderer/BlendedPass.h"
#include "host/renderer/CoverMemo.h"
#include "host/renderer/Framebuffer.h"
#include "host/renderer/HiddenSurfaces.h"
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

/// Lights a solid as `engine::SolidList::Shade` does, rounded to the bytes that it gives.
constexpr const char* kSolidShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 color;
layout(location = 2) in vec2 facing;
layout(location = 3) in vec4 lamps;
layout(location = 4) in vec4 glow;
uniform vec3 ambient;
uniform vec3 sunlight;
uniform float darkness;
out vec3 paint;
void main() {
    vec3 light = ambient * facing.x + sunlight * facing.y;
    light += lamps.rgb * max(1.0 - light, 0.0);
    vec3 lit = lamps.a > 0.0 ? color * light : color;
    if (glow.a > 0.0) lit = mix(lit, glow.rgb, darkness);
    paint = floor(clamp(lit + 0.5, 0.0, 255.0)) / 255.0;
    gl_Position = position;
})";

constexpr const char* kFragmentShader = R"(
in vec3 paint;
out vec4 pixel;
void main() { pixel = vec4(paint, 1.0); })";

}  // namespace

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view device = name != nullptr ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return device.find(word) != device.npos; });
}

namespace {

void Clear(engine::Color color, GLbitfield further = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | further);
}

/// A thread kept from frame to frame that runs one piece of work at a time beside the calling thread.
class Errand {
public:
    /// Starts `work`; the last must have been waited for.
    void Run(std::function<void()> work) {
        {
            const std::lock_guard lock(mutex);
            task = std::move(work);
            busy = true;
        }
        changed.notify_all();
    }

    /// Returns once the work is done, throwing what it threw.
    void Wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !busy; });
        if (const std::exception_ptr thrown = std::exchange(fault, nullptr)) std::rethrow_exception(thrown);
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return busy && task; })) {
            const std::function<void()> work = std::exchange(task, nullptr);
            lock.unlock();
            std::exception_ptr thrown;
            try {
                work();
            } catch (...) {
                thrown = std::current_exception();
            }
            lock.lock();
            fault = thrown;
            busy = false;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::function<void()> task;
    bool busy = false;
    std::exception_ptr fault;
    std::jthread thread{[this](std::stop_token stop) { Serve(stop); }};  ///< Last, so that it stops first.
};

/// A thread kept from frame to frame that does the latest work it is given beside the calling thread,
/// which never waits for it: work given while other work is under way replaces any not yet started.
template <class Result>
class Beside {
public:
    void Give(std::function<Result()> work) {
        {
            const std::lock_guard lock(mutex);
            next = std::move(work);
        }
        changed.notify_all();
    }

    /// What the last work to finish gave, once, throwing what it threw.
    std::optional<Result> Take() {
        const std::lock_guard lock(mutex);
        if (const std::exception_ptr thrown = std::exchange(fault, nullptr)) std::rethrow_exception(thrown);
        return std::exchange(done, std::nullopt);
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return static_cast<bool>(next); })) {
            const std::function<Result()> work = std::exchange(next, nullptr);
            lock.unlock();
            std::optional<Result> result;
            std::exception_ptr thrown;
            try {
                result.emplace(work());
            } catch (...) {
                thrown = std::current_exception();
            }
            lock.lock();
            done = std::move(result);
            fault = thrown;
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::function<Result()> next;
    std::optional<Result> done;
    std::exception_ptr fault;
    std::jthread thread{[this](std::stop_token stop) { Serve(stop); }};  ///< Last, so that it stops first.
};

/// What of a list is drawn into each open rectangle: its indices in `kept`, up to each one's end in
/// `ends`.
struct Culled {
    std::vector<std::uint32_t> kept;
    std::vector<std::size_t> ends;
    std::vector<ClipExtent> extents;  ///< Only lends its memory.
};

/// A group of still solids and shadows as they were culled into the open rectangles, and then without
/// what they hide.
struct Unhidden {
    std::uint64_t revision = 0;
    std::vector<PixelRect> open;
    glm::ivec2 size{0};
    engine::SolidList solids;
    engine::TriangleList shadows;
    std::vector<std::uint32_t> solidsKept;
    std::vector<std::size_t> solidEnds;
    std::vector<std::uint32_t> shadowsKept;
    std::vector<std::size_t> shadowEnds;
};

}  // namespace

class Renderer::Passes {
public:
    explicit Passes(bool multisamples) : multisamples(multisamples) { glDisable(GL_DITHER); }

    bool UsesKeptPixels() const { return !multisamples; }

    FrameStats Draw(glm::ivec2 window, bool kept) {
        // Both are done unless the last frame failed halfway.
        for (Errand* errand : {&moving, &gathering}) engine::Guarded(nullptr, [&] { errand->Wait(); });
        const float aspect = engine::kScreenSize.x / engine::kScreenSize.y;
        // The scene's moving solids and shadows are painted meanwhile, until `DrawScene` needs them.
        engine::Guarded(nullptr, [&] { scene.BeginCollect(engine::Camera::Main().Get(), aspect); });
        stream.stats = {};
        for (StillDraw& draw : still) draw.solids.stats = draw.shadows.stats = {};
        const Letterbox box(window.x, window.y);
        // A software rasteriser pays for every pixel of a panel in each frame, which a window that keeps
        // its pixels saves while the panel would show the same as before. A window of a new size may be
        // given new pixels when the first frame at that size is shown, so the first two are drawn whole.
        framesAtSize = window == lastWindow ? framesAtSize + 1 : 0;
        lastWindow = window;
        // The interface is gathered meanwhile, until the still solids are drawn, and with it the area that
        // its covers leave open and whether they paint as in the last frame (the cover memo), which tells
        // how much of the interface is drawn. It reads the world, which nothing else does until then. The
        // scene's clear and the still solids take the open area of the last frame, which the interface
        // mostly leaves as it was; where it does not, they are done again. While the pixels may be kept,
        // the clear takes only the open area: the covers paint their pixels whatever lies below.
        gathering.Run([this, size = box.size, noting = kept && !multisamples] {
            engine::Guarded(nullptr, [&] { engine::Canvas::Draw(interface); });
            gatheredOpen = OpenArea(size, interface.covers);
            coversAsBefore = false;
            if (!noting || interface.covers.empty()) {
                memo.Forget();
                return;
            }
            try {
                coversAsBefore =
                    memo.Same(size, CoveredPixels(size, interface.covers), interface, scene.overlay);
            } catch (...) {
                // Noted halfway, it tells nothing of the next frame.
                memo.Forget();
                throw;
            }
        });
        const bool mayKeep = kept && !multisamples && hadCovers && framesAtSize >= 2;
        // Until the still solids are drawn, the moving ones are added to the scene's lists and culled into
        // the open area beside it.
        moving.Run([this, size = box.size] {
            scene.AddPainted();
            CullIntoOpen(scene.opaque, size, movingSolids);
            CullIntoOpen(scene.shadows, size, movingShadows);
        });
        if (multisamples) {
            DrawSceneSmoothly(box);
        } else {
            DrawScene(box.corner, box.size, mayKeep);
        }
        hadCovers = !interface.covers.empty();
        const bool same = mayKeep && !refilled && hadCovers && coversAsBefore;
        glViewport(box.corner.x, box.corner.y, box.size.x, box.size.y);
        blended.Draw(interface, box, same ? std::span<const PixelRect>(open) : std::span<const PixelRect>());
        if (same) {
            // What goes over the covers is there from the last frame, as the memo holds.
            glEnable(GL_SCISSOR_TEST);
            blended.Draw(scene.overlay, open, box.corner, box.size);
            glDisable(GL_SCISSOR_TEST);
        } else {
            blended.Draw(scene.overlay);
        }
        DrawBars(window, box);
        FrameStats stats = stream.stats;
        // The bars are drawn in the same colour whatever the frame.
        if (same) {
            for (const PixelRect& rect : open)
                stats.drawn.push_back({box.corner + rect.min, box.corner + rect.max});
        }
        for (const StillDraw& draw : still) {
            for (const VertexStream* kept : {&draw.solids, &draw.shadows}) {
                stats.drawCalls += kept->stats.drawCalls;
                stats.triangles += kept->stats.triangles;
            }
        }
        return stats;
    }

private:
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
        solid.Use();
        glUniform3fv(solidLight[0], 1, &scene.light.ambient[0]);
        glUniform3fv(solidLight[1], 1, &scene.light.sunlight[0]);
        glUniform1f(solidLight[2], scene.light.darkness);
        PrepareStill(size);
        DrawStill(corner, false);
        // A software rasteriser's threads start on what was drawn only when it is flushed, and otherwise
        // wait until the frame is shown: handed the still solids now, they fill most of the band's pixels
        // while this thread goes on with what moves.
        glFlush();
        BeginNextBatch(corner);
        engine::Guarded(nullptr, [&] { gathering.Wait(); });
        refilled = gatheredOpen != open;
        if (refilled) {
            // Drawn whole again, in the open area that the interface leaves now, as it would have been.
            engine::Guarded(nullptr, [&] { moving.Wait(); });
            open = gatheredOpen;
            CullIntoOpen(scene.opaque, size, movingSolids);
            CullIntoOpen(scene.shadows, size, movingShadows);
            glDisable(GL_SCISSOR_TEST);
            Clear(scene.background, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            glEnable(GL_SCISSOR_TEST);
            // Not flushed: that would hand the rasteriser a third batch while it may still be drawing the
            // other two, and a batch that it is not drawing keeps what it was last handed until it is taken
            // again, which a third is only when two are being drawn.
            PrepareStill(size);
            DrawStill(corner, false);
        }
        engine::Guarded(nullptr, [&] { moving.Wait(); });
        engine::Guarded(nullptr, [&] { scene.EndCollect(); });
        DrawPlain(scene.opaque, corner, movingSolids);

        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        // The stencil lets only the first shadow on a pixel through.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        plain.Use();
        DrawStill(corner, true);
        DrawPlain(scene.shadows, corner, movingShadows);
        glDisable(GL_STENCIL_TEST);

        // Lamplight multiplies the ground's own colour; added to it, it would look like mist.
        glBlendFunc(GL_DST_COLOR, GL_ONE);
        CullIntoOpen(scene.pools, size, pools);
        DrawPlain(scene.pools, corner, pools);
        blended.Draw(scene.blended, open, corner, size);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Starts the batch of the rest of the frame while the rasteriser is surely still drawing the one just
    /// flushed. A software rasteriser keeps what each of its batches was handed until it takes that batch
    /// again for what is drawn next, and takes the first that it has done with: had it done with the still
    /// solids' batch by the time the rest of the frame is drawn, as it has when this thread waits here for
    /// what is gathered beside, it would take that one, and the other would keep the last frame's rest
    /// (5 MB, nearly all of it the state of each draw) beside it. Clearing the stencil of one pixel of the
    /// open area, which is 0 there already, starts the batch now and changes no pixel.
    void BeginNextBatch(glm::ivec2 corner) {
        if (open.empty()) return;
        ScissorTo(corner, {open.front().min, open.front().min + 1});
        glClear(GL_STENCIL_BUFFER_BIT);
    }

    /// The triangles of `list` that may touch each open rectangle, in a picture of `size` pixels. Reads
    /// nothing else of the renderer but the open area.
    template <class List>
    void CullIntoOpen(const List& list, glm::ivec2 size, Culled& culled) const {
        culled.ends.clear();
        if (list.indices.empty()) return;
        engine::ClearForNextFrame(culled.kept);
        engine::ClearForNextFrame(culled.extents);
        using Vertex = typename decltype(list.vertices)::value_type;
        KeepTouching<Vertex>(list.vertices, list.indices, size, open, culled.kept, culled.ends,
                             culled.extents);
    }

    /// Each open rectangle is a draw call of the triangles of `list` that `culled` gives it. A solid's
    /// program is in use already.
    template <class List>
    void DrawPlain(const List& list, glm::ivec2 corner, const Culled& culled) {
        if (list.indices.empty()) return;
        if constexpr (std::is_same_v<List, engine::TriangleList>) plain.Use();
        stream.Upload(list, culled.kept);
        const std::vector<std::size_t>& ends = culled.ends;
        for (std::size_t i = 0, from = 0; i < open.size(); from = ends[i++]) {
            if (ends[i] == from) continue;
            ScissorTo(corner, open[i]);
            stream.Draw(from, ends[i] - from);
        }
    }

    /// The solids and shadows that stay as they were, on the device's side while they and the open area
    /// do, culled into the open rectangles once.
    void PrepareStill(glm::ivec2 size) {
        if (std::optional<Unhidden> reckoned = unhiding.Take()) LeaveOutHidden(std::move(*reckoned));
        for (std::size_t group = 0; group < still.size(); ++group) {
            const engine::DrawList::Still& memos = scene.still[group];
            StillDraw& draw = still[group];
            if (draw.revision == memos.revision && draw.open == open && draw.size == size) continue;
            draw.revision = memos.revision;
            draw.open = open;
            draw.size = size;
            Unhidden culled{draw.revision, open, size};
            scene.AddStill(group, culled.solids, culled.shadows);
            Cull(culled.solids, size, draw.solids, culled.solidsKept, draw.solidEnds);
            Cull(culled.shadows, size, draw.shadows, culled.shadowsKept, draw.shadowEnds);
            // With one sample to a pixel, what the scenery's solids hide wherever it could draw is left out
            // beside the frames that follow, which draw it whole until then, to the same pixels: it changes
            // seldom enough to pay for that.
            if (multisamples || group + 1 != still.size()) continue;
            culled.solidEnds = draw.solidEnds;
            culled.shadowEnds = draw.shadowEnds;
            unhiding.Give([culled = std::make_shared<Unhidden>(std::move(culled))] {
                Unhidden& reckoned = *culled;
                using Solid = engine::SolidList::Vertex;
                using Shadow = engine::TriangleList::Vertex;
                NearestSolids nearest(reckoned.size, reckoned.open);
                nearest.Add<Solid>(reckoned.solids.vertices, reckoned.solidsKept, reckoned.solidEnds);
                nearest.LeaveOutHidden<Solid>(reckoned.solids.vertices, reckoned.solidsKept,
                                              reckoned.solidEnds);
                nearest.LeaveOutHidden<Shadow>(reckoned.shadows.vertices, reckoned.shadowsKept,
                                               reckoned.shadowEnds);
                // Only what is left is needed.
                reckoned.solids = {};
                reckoned.shadows = {};
                return std::move(reckoned);
            });
        }
    }

    void Cull(const auto& list, glm::ivec2 size, VertexStream& stream, std::vector<std::uint32_t>& kept,
              std::vector<std::size_t>& ends) {
        using Vertex = typename std::remove_cvref_t<decltype(list.vertices)>::value_type;
        // Seldom, and larger than what moves: its room is not kept.
        std::vector<ClipExtent> keptExtents;
        ends.clear();
        KeepTouching<Vertex>(list.vertices, list.indices, size, open, kept, ends, keptExtents);
        stream.Upload(list, kept);
    }

    /// Gives the device the scenery's triangles without what they hide, if the scenery is still the same.
    void LeaveOutHidden(Unhidden reckoned) {
        StillDraw& draw = still.back();
        if (draw.revision != reckoned.revision || draw.open != reckoned.open || draw.size != reckoned.size) {
            return;
        }
        draw.solids.UploadIndices(reckoned.solidsKept);
        draw.shadows.UploadIndices(reckoned.shadowsKept);
        draw.solidEnds = std::move(reckoned.solidEnds);
        draw.shadowEnds = std::move(reckoned.shadowEnds);
    }

    /// Draws the still solids or, with `shadows`, their shadows.
    void DrawStill(glm::ivec2 corner, bool shadows) {
        for (std::size_t group = still.size(); group-- > 0;) {
            StillDraw& draw = still[group];
            VertexStream& stream = shadows ? draw.shadows : draw.solids;
            const std::vector<std::size_t>& ends = shadows ? draw.shadowEnds : draw.solidEnds;
            if (ends.empty() || ends.back() == 0) continue;
            if (shadows) {
                stream.Use<engine::TriangleList::Vertex>();
                // Their colour is the frame's.
                const engine::Vec4 color = engine::Vec4(scene.shadowColor) / 255.0f;
                glDisableVertexAttribArray(1);
                glVertexAttrib4f(1, color.r, color.g, color.b, color.a);
            } else {
                stream.Use<engine::SolidList::Vertex>();
            }
            for (std::size_t i = 0, from = 0; i < open.size(); from = ends[i++]) {
                if (ends[i] == from) continue;
                ScissorTo(corner, open[i]);
                stream.Draw(from, ends[i] - from);
            }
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
    // The still solids and shadows on the device's side, culled into the open rectangles of `size`.
    struct StillDraw {
        VertexStream solids;
        VertexStream shadows;
        std::uint64_t revision = 0;
        std::vector<PixelRect> open;
        glm::ivec2 size{0};
        std::vector<std::size_t> solidEnds;
        std::vector<std::size_t> shadowEnds;
    };
    std::array<StillDraw, engine::DrawList::kSettled.size()> still;
    Beside<Unhidden> unhiding;
    Program solid{kSolidShader, kFragmentShader};
    std::array<GLint, 3> solidLight{solid.Uniform("ambient"), solid.Uniform("sunlight"),
                                    solid.Uniform("darkness")};
    BlendedPass blended{stream};

    // Kept from frame to frame only for their memory.
    engine::DrawList scene;
    engine::UiBatch interface;
    std::vector<PixelRect> open;
    Culled movingSolids;
    Culled movingShadows;
    Culled pools;
    bool hadCovers = false;  ///< Whether the last frame's interface had any.
    // Of this frame's, which `gathering` works out: the open area and the memo's answer.
    std::vector<PixelRect> gatheredOpen;
    bool coversAsBefore = false;
    bool refilled = false;  ///< Whether the still solids were drawn again in the open area as it is now.
    // Last, so that they stop before what they work on goes.
    Errand moving;
    Errand gathering;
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
