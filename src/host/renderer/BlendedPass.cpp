/*
 * Draws lists of triangles with premultiplied alpha, using shaders built for just the features
 * that a draw needs. Each Draw uploads its vertices and indices once, then goes through the runs
 * in order, binding pages and choosing a program. The interface's Draw also merges runs, divides
 * them into stretches and cuts them to rectangles before it uploads. Texture unit 0 holds the
 * picture and unit 1 the glyphs, in BindPages and in the shaders alike.
 */
#include "host/renderer/BlendedPass.h"

#include <fmt/format.h>

#include <bit>

#include "engine/text/GlyphAtlas.h"

namespace host {
namespace {

using engine::UiRun;
using engine::UiShading;
using engine::Vec2;

// The shading arrives as a fraction of 255 and is rounded back to its number. A negative u marks
// plain colour, which samples nothing. In screen units a position of 0 lands at -1 and one of the
// full screen size at 1; otherwise positions are already in clip space.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 shadingAndEdge;
out vec4 paint;
out vec4 place;     // uv, then screen units
flat out vec4 kind; // 1 for: picture, grey, glyph; then a glyph's edge

void main() {
    float shading = round(shadingAndEdge.x * 255.0);
    kind = vec4(shading != GLYPH && uv.x >= 0.0, shading == GREY, shading == GLYPH, shadingAndEdge.y);
    paint = vec4(color.rgb * color.a, color.a);
    place = vec4(uv, position.xy);
#if SCREEN_UNITS
    gl_Position = vec4(position.xy / HALF_SCREEN - 1.0, 0.0, 1.0);
#else
    gl_Position = position;
#endif
})";

// `kind` switches each feature off per triangle, so one program can draw mixed triangles. A glyph
// covers half a pixel at its edge: a field 0.02 above the edge, changing by 0.08 a pixel, gives
// 0.25 + 0.5 = 0.75. The hole is the signed distance to a rounded rectangle, negative within, so
// paint vanishes inside and is whole from half a pixel outside.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform vec4 hole;     // centre, then half size less the radius
uniform vec2 holeEdge; // radius, then pixels to a unit
in vec4 paint;
in vec4 place;
flat in vec4 kind;
out vec4 pixel;

void main() {
    pixel = paint;
#if PICTURE
    pixel *= mix(vec4(1.0), texture(picture, place.xy, -0.3), kind.x);
#endif
#if GREYING
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), kind.y);
#endif
#if GLYPHS
    float field = texture(glyphs, place.xy).r;
    // From the glyph's scale: the field's own slope cancels out across a thin stroke.
    float pagesPerPixel = length(vec4(dFdx(place.xy), dFdy(place.xy))) * 0.7071;
    float perPixel = max(pagesPerPixel * FIELD_SLOPE, 0.001);
    pixel *= mix(1.0, clamp((field - kind.w) / perPixel + 0.5, 0.0, 1.0), kind.z);
#endif
#if HOLE
    vec2 beyond = abs(place.zw - hole.xy) - hole.zw;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - holeEdge.x;
    pixel *= clamp(outside * holeEdge.y + 0.5, 0.0, 1.0);
#endif
})";

// The vertex shader has already multiplied the colour by its alpha, so the source is taken whole;
// a factor of alpha here would apply it twice.
void BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

unsigned Has(bool condition, unsigned feature) {
    return condition ? feature : 0;
}

/// The fewest texels of the run's page to a pixel, along either axis of the screen, with which the run
/// draws a picture; at most `TextureCache::kCoarsest`, as no more is asked, and below
/// `TextureCache::kCoarseEnough` only that it is less.
float LeastTexelsPerPixel(const auto& list, const UiRun& run, Vec2 pixelsPerUnit) {
    const Vec2 pageSize(run.picture->width, run.picture->height);
    float least = TextureCache::kCoarsest;
    for (std::uint32_t i = run.firstIndex;
         i < run.firstIndex + run.indexCount && least >= TextureCache::kCoarseEnough; i += 3) {
        const engine::UiVertex& a = list.vertices[list.indices[i]];
        const engine::UiVertex& b = list.vertices[list.indices[i + 1]];
        const engine::UiVertex& c = list.vertices[list.indices[i + 2]];
        // Glyphs sample the other page, and plain colour none.
        if (a.shading == UiShading::Glyph || a.uv.x < 0) continue;
        const glm::mat2 pixels((b.position - a.position) * pixelsPerUnit,
                               (c.position - a.position) * pixelsPerUnit);
        // A triangle without area on the screen has no inverse, and covers no pixels to judge by.
        if (std::abs(glm::determinant(pixels)) < 1e-6f) continue;
        // The columns are the same two edges in texels. A page of 512 texels laid across 256
        // pixels gives 512 / 256 = 2 texels to a pixel.
        const glm::mat2 texels((b.uv - a.uv) * pageSize, (c.uv - a.uv) * pageSize);
        // Texels for a pixel's step along x, then y; the larger part of each, which is the least that a
        // device may take for its length.
        const glm::mat2 perPixel = texels * glm::inverse(pixels);
        const Vec2 alongX = glm::abs(perPixel[0]);
        const Vec2 alongY = glm::abs(perPixel[1]);
        least = std::min(least, std::max({alongX.x, alongX.y, alongY.x, alongY.y}));
    }
    return least;
}

}  // namespace

void BlendedPass::BindPages(const auto& list, const UiRun& run, float leastTexelsPerPixel) {
    if (run.glyphs) textures.Bind(1, run.glyphs);
    if (!run.picture) return;

    // One corner of each triangle tells the cache where on the page the run draws. Glyph corners
    // are left out, since their places are on the glyph page.
    std::vector<Vec2> spots;
    for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
        const auto& corner = list.vertices[list.indices[i]];
        if (corner.shading != UiShading::Glyph) spots.push_back(corner.uv);
    }
    textures.Bind(0, run.picture, spots, leastTexelsPerPixel);
}

void BlendedPass::DrawRun(const engine::BlendedList& list, const UiRun& run, std::size_t firstIndex,
                          std::size_t indexCount) {
    BindPages(list, run);
    // Greying is always on here, as the run's triangles are not searched for grey ones; the shader
    // still greys only those marked so. Screen units stay off, because these positions are in clip
    // space.
    Use(Has(run.picture != nullptr, kPicture) | Has(run.glyphs != nullptr, kGlyphs) | kGreying);
    stream.Draw(firstIndex, indexCount);
}

void BlendedPass::Draw(const engine::BlendedList& list) {
    if (list.runs.empty()) return;
    BlendPremultiplied();
    stream.Upload(list);
    for (const UiRun& run : list.runs) DrawRun(list, run, run.firstIndex, run.indexCount);
}

void BlendedPass::Draw(const engine::BlendedList& list, std::span<const PixelRect> open, glm::ivec2 corner,
                       glm::ivec2 size) {
    if (list.runs.empty()) return;
    BlendPremultiplied();
    // Each run's triangles that may touch the first rectangle, then the second...
    culled.clear();
    // Holds one end for each rectangle and run, even where nothing was kept, so the drawing loops
    // must nest in the same order. Two rectangles and two runs that keep 6, 0, 3 and 3 indices
    // give 6, 6, 9, 12, and the second draw is skipped.
    std::vector<std::size_t> ends;
    for (const PixelRect& rect : open) {
        for (const UiRun& run : list.runs) {
            KeepTouching<engine::BlendedList::Vertex>(
                list.vertices, std::span(list.indices).subspan(run.firstIndex, run.indexCount), size, rect,
                culled);
            ends.push_back(culled.size());
        }
    }
    stream.Upload(list, culled);
    std::size_t from = 0;
    auto end = ends.begin();
    for (const PixelRect& rect : open) {
        ScissorTo(corner, rect);
        for (const UiRun& run : list.runs) {
            if (*end > from) DrawRun(list, run, from, *end - from);
            from = *end++;
        }
    }
}

void BlendedPass::Draw(const engine::UiBatch& batch, const Letterbox& box, std::span<const PixelRect> only) {
    textures.Sweep();
    BlendPremultiplied();
    // The returned runs index into `merged`, so from here on the batch's own indices are not used.
    const std::vector<UiRun> runs = engine::MergedRuns(batch, merged);
    const Vec2 pixelsPerUnit = Vec2(box.size) / engine::kScreenSize;
    const Triangles<engine::UiVertex> triangles{batch.vertices, merged};

    // Each stretch of each run, within its clip, or else within each rectangle of `only` that it touches.
    struct Piece {
        const UiRun* run;
        Stretch stretch;
        PixelRect scissor;
    };
    std::vector<Piece> pieces;
    kept.clear();
    for (const UiRun& run : runs) {
        const engine::Rect clip = run.clip.value_or(engine::Rect{Vec2(0), engine::kScreenSize});
        // Both edges round by the same rule, so clips that share an edge still meet: at 1.5 pixels
        // to a unit, an edge at 101 is 151.5 and becomes pixel 152 for both.
        const PixelRect pixels{
            glm::round(glm::clamp(clip.min, Vec2(0), engine::kScreenSize) * pixelsPerUnit),
            glm::round(glm::clamp(clip.max, Vec2(0), engine::kScreenSize) * pixelsPerUnit)};
        // A clip off the screen, or one that rounds to nothing, leaves nothing to draw.
        if (pixels.max.x <= pixels.min.x || pixels.max.y <= pixels.min.y) continue;
        for (const Stretch& stretch : Divide(triangles, run)) {
            if (only.empty()) {
                pieces.push_back({&run, stretch, pixels});
                continue;
            }
            // These rectangles must not overlap: a translucent triangle would be blended twice
            // where they do.
            for (const PixelRect& rect : only) {
                const PixelRect common{glm::max(pixels.min, rect.min), glm::min(pixels.max, rect.max)};
                if (common.max.x <= common.min.x || common.max.y <= common.min.y) continue;
                const auto from = static_cast<std::uint32_t>(kept.size());
                KeepTouching(batch.vertices,
                             std::span(merged).subspan(stretch.firstIndex, stretch.indexCount), pixelsPerUnit,
                             common, kept);
                const auto count = static_cast<std::uint32_t>(kept.size()) - from;
                // The piece now counts its indices from the start of `kept`, no longer in
                // `merged`.
                if (count > 0) pieces.push_back({&run, {from, count, stretch.features}, common});
            }
        }
    }
    // Must be the array that the pieces index: `merged` when they are whole stretches, `kept` when
    // they were cut to rectangles.
    stream.Upload(batch, only.empty() ? merged : kept);

    glEnable(GL_SCISSOR_TEST);
    // Pieces of one run follow each other, so its pages and blending are set once. The scissor and
    // the program may change with each piece.
    const UiRun* bound = nullptr;
    for (const Piece& piece : pieces) {
        const UiRun& run = *piece.run;
        ScissorTo(box.corner, piece.scissor);
        if (bound != &run) {
            BindPages(triangles, run, run.picture ? LeastTexelsPerPixel(triangles, run, pixelsPerUnit) : 0);
            if (run.opaque) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
            }
            bound = &run;
        }
        const Program& program =
            Use(piece.stretch.features | kScreenUnits | Has(run.hole.has_value(), kHole));
        // Uniforms belong to a program, and the stretches of a run may use different ones, so the
        // hole is set again for each piece. A half size of 50 by 30 with radius 10 is sent as 40
        // by 20, to which the shader adds the radius again.
        if (run.hole) {
            const auto [center, halfSize, radius] = *run.hole;
            glUniform4f(program.Uniform("hole"), center.x, center.y, halfSize.x - radius,
                        halfSize.y - radius);
            glUniform2f(program.Uniform("holeEdge"), radius, pixelsPerUnit.x);
        }
        stream.Draw(piece.stretch.firstIndex, piece.stretch.indexCount);
    }
    // An opaque run may have come last, so blending is switched on again for whatever is drawn
    // next.
    glEnable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// Goes through the triangles once and keeps their order, which blending depends on. A new stretch
// begins as soon as carrying on would waste more than a draw call costs.
std::vector<BlendedPass::Stretch> BlendedPass::Divide(const Triangles<engine::UiVertex>& batch,
                                                      const UiRun& run) {
    // The area, in square screen units, on which sampling a page in vain costs as much as a draw call.
    constexpr float kWorthADrawCall = 20000;
    std::vector<Stretch> stretches{{.firstIndex = run.firstIndex}};
    float area = 0;
    float wasted = 0;
    for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
        const engine::UiVertex& first = batch.vertices[batch.indices[i]];
        const glm::mat2 edges(batch.vertices[batch.indices[i + 1]].position - first.position,
                              batch.vertices[batch.indices[i + 2]].position - first.position);
        // The determinant of two edges is twice the triangle's area, with a sign that depends on
        // its winding.
        const float size = std::abs(glm::determinant(edges)) / 2;
        const unsigned needs =
            first.shading == UiShading::Glyph
                ? kGlyphs
                : Has(first.uv.x >= 0, kPicture) | Has(first.shading == UiShading::GreyPicture, kGreying);
        const unsigned has = stretches.back().features;
        // Counts this triangle's area for every feature it would carry unused, and the area so far
        // for every feature it would add. After glyphs, a plain triangle of 25000 square units
        // wastes 25000 and starts a new stretch; one of 3000 joins them. The first triangle wastes
        // nothing, so no stretch stays empty.
        wasted += size * std::popcount(has & ~needs) + area * std::popcount(needs & ~has);
        if (wasted > kWorthADrawCall) {
            stretches.push_back({.firstIndex = i});
            area = wasted = 0;
        }
        stretches.back().features |= needs;
        stretches.back().indexCount += 3;
        area += size;
    }
    return stretches;
}

// Builds a program the first time its set of features is asked for, and makes it current. The
// reference stays valid, since a map does not move its entries when others are added.
const Program& BlendedPass::Use(unsigned features) {
    auto entry = programs.find(features);
    if (entry == programs.end()) {
        // A feature's value is its bit or 0, which is all that `#if` needs. `{:f}` keeps the
        // decimal point, so that the shader reads the slope as a float.
        const std::string defines = fmt::format(
            "#define PICTURE {}\n#define GLYPHS {}\n#define HOLE {}\n#define SCREEN_UNITS {}\n"
            "#define GREYING {}\n"
            "#define GREY {}.0\n#define GLYPH {}.0\n#define HALF_SCREEN vec2({}, {})\n"
            "#define FIELD_SLOPE {:f}\n",
            features & kPicture, features & kGlyphs, features & kHole, features & kScreenUnits,
            features & kGreying, static_cast<int>(UiShading::GreyPicture), static_cast<int>(UiShading::Glyph),
            engine::kScreenSize.x / 2, engine::kScreenSize.y / 2, engine::GlyphAtlas::kSlope);
        entry = programs.try_emplace(features, defines + kVertexShader, defines + kFragmentShader).first;
        // A uniform can be set only on the current program. The picture's sampler needs no such
        // call, since samplers start at unit 0.
        entry->second.Use();
        glUniform1i(entry->second.Uniform("glyphs"), 1);
    }
    entry->second.Use();
    return entry->second;
}

}  // namespace host
