/*
 * Projects the chunks of meshes into clip space, drops what lies outside the view or faces away,
 * and lights the corners that remain. `Add` sends solids and shadows straight to the list, while
 * translucent and fading triangles wait in `deferred` until `Finish` sorts and shades them. For
 * each chunk `Project` fills the scratch that `Emit` then reads, so nothing else may use that
 * scratch between the two. Shadows and pools need the matrices made by the constructor, and are
 * left out without them.
 */
#include "engine/render/MeshPainter.h"

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <type_traits>

namespace engine {
namespace {

constexpr std::uint32_t kNotEmitted = ~0u;

std::uint32_t Outside(Vec4 p) {
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
           (p.z > p.w) << 5;
}

// Keeps the sides that all eight corners lie beyond; one such side is enough to hide the box. The
// test errs towards yes, as a box near a corner of the view can miss it without lying wholly
// beyond a single side.
bool MayBeSeen(const Bounds& bounds, const Mat4& toClip) {
    std::uint32_t outside = ~0u;
    for (int i = 0; i < 8 && outside != 0; ++i) {
        outside &=
            Outside(toClip * Vec4(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)), 1));
    }
    return outside == 0;
}

/// Negative for a triangle that faces the eye, also when it reaches behind it.
float Winding(Vec4 a, Vec4 b, Vec4 c) {
    // The result is the determinant of the corners' x, y and w, which subtracting one corner from
    // the others does not change. Nothing is divided by w, so it may be negative.
    b -= a;
    c -= a;
    return a.x * (b.y * c.w - b.w * c.y) - a.y * (b.x * c.w - b.w * c.x) + a.w * (b.x * c.y - b.y * c.x);
}

/// Negative for a mirroring pose, and 0 for one that flattens.
float Handedness(const Mat4& pose) {
    return glm::sign(glm::determinant(glm::mat3(pose)));
}

/// The share of a lamp's light that is left at a fraction of its range.
float Falloff(float fraction) {
    // Full light up to 0.15 of the range, about 0.63 at half of it and none at the end, so the
    // light has no hard edge.
    return 1 - glm::smoothstep(0.15f, 1.0f, fraction);
}

}  // namespace

MeshPainter::MeshPainter(const View& view, Lighting light, DrawList& list)
    : view(view), lighting(std::move(light)), list(list), scratch(std::make_unique<Scratch>()) {
    list.light = {lighting.ambient, lighting.sunlight, lighting.darkness};
    if (view.eye.y <= 2 * kGroundHeight) return;
    // Moving what lies on y = 0 towards the eye keeps its place on screen, and lets it win the depth
    // test against floors, markings and pavements.
    const float lift = kGroundHeight / view.eye.y;
    // Each point goes the share `lift` of its way to the eye. For an eye at height 10 that is
    // 0.02, which raises the ground to 0.2, just `kGroundHeight`.
    groundToClip = glm::scale(glm::translate(view.toClip, view.eye * lift), Vec3(1 - lift));
    if (ToBytes({lighting.sunlight.r, lighting.sunlight.g, lighting.sunlight.b, 0}) != glm::u8vec4(0)) {
        Mat4 flatten(1);
        // Slides a point along the sun's rays to y = 0. With `toSun` at (0.6, 0.8, 0), a point at
        // height 4 moves by 4 * 0.6 / 0.8 = 3 towards negative x. `toSun.y` must not be 0.
        flatten[1] = Vec4(-lighting.toSun.x, 0, -lighting.toSun.z, 0) / lighting.toSun.y;
        shadowToClip = *groundToClip * flatten;
    }
}

void MeshPainter::Add(const Mesh& mesh, const Instance& instance) {
    Defer(mesh, instance);
    PaintSolids(mesh, instance, list.opaque, list.shadows, *scratch);
}

// A mesh that stands still gives Changed at first and Keep the next time, then Same once `held` is
// set. Setting it is up to the caller, since this only clears it. A change gives Changed whatever
// `solidsElsewhere` says.
MeshPainter::Memo MeshPainter::Decide(const Mesh& mesh, const Instance& instance, MeshMemo& memo,
                                      std::uint64_t shape, bool solidsElsewhere) {
    const Material& material = instance.material;
    const bool unchanged = memo.shape == shape && memo.mesh == &mesh && memo.pose == instance.pose &&
                           memo.color == material.color && memo.plain == material.plain &&
                           memo.opacity == instance.opacity && memo.castsShadow == instance.castsShadow;
    if (unchanged) return memo.held || solidsElsewhere ? Memo::Same : Memo::Keep;
    // What moves in every frame would never be added from its memo: its triangles are kept only once it
    // has stayed as it was for a frame.
    memo.mesh = &mesh;
    memo.pose = instance.pose;
    memo.color = material.color;
    memo.plain = material.plain;
    memo.opacity = instance.opacity;
    memo.castsShadow = instance.castsShadow;
    memo.shape = shape;
    if (memo.held) {
        memo.opaque = {};
        memo.shadows = {};
        memo.held = false;
    }
    return Memo::Changed;
}

SolidList::Vertex MeshPainter::Unlit(const MeshLook& look, Vec3 position, const Instance& instance,
                                     const glm::mat3& turn, const Scratch& scratch) const {
    const Material& material = instance.material;
    SolidList::Vertex solid{.color = material.plain ? Vec3(255) : Vec3(look.color)};
    if (look.Tinted() || material.plain)
        solid.color *= Vec3(material.color.r, material.color.g, material.color.b);
    if (!look.Unlit()) {
        const Vec3 normal = glm::normalize(turn * look.normal);
        solid.facing = lighting.FacingOf(normal);
        Vec3 lamps(0);
        if (!scratch.nearLamps.empty()) lamps = scratch.LampLight(instance.pose * Vec4(position, 1), normal);
        // Several lamps may add up to more than 1, which would not fit the 16 bits. A light of 0.5
        // becomes 32768.
        solid.lamps = glm::u16vec4(glm::u16vec3(glm::min(lamps, 1.0f) * 65535.0f + 0.5f), 65535);
    }
    if (look.Glows()) solid.glow = glm::u8vec4(look.glow, 1);
    return solid;
}

void MeshPainter::PaintSolids(const Mesh& mesh, const Instance& instance, SolidList& opaque,
                              TriangleList& shadows, Scratch& scratch) const {
    const float handedness = Handedness(instance.pose);
    // A flattened pose has no inverse for `AddSurface` to turn normals by, and `Emit` would drop
    // all its triangles.
    if (handedness == 0) return;
    const Mat4 toClip = view.toClip * instance.pose;
    // A fading mesh keeps its shadow down to half opacity, though its triangles are left to
    // `Defer`: at 0.7 only the shadow is painted here.
    const bool hasShadow = shadowToClip && instance.castsShadow && instance.opacity > 0.5f;
    const Mat4 toShadow = hasShadow ? *shadowToClip * instance.pose : toClip;

    // A mesh is decoded only once some chunk of it or of its shadow may be seen.
    for (std::size_t part = 0; part < mesh.ChunkCount(); ++part) {
        const Bounds& bounds = mesh.ChunkBounds(part);
        if (hasShadow && MayBeSeen(bounds, toShadow))
            AddShadow(mesh.Chunks()[part], toShadow, handedness, shadows, scratch);
        if (instance.opacity < 1 || !MayBeSeen(bounds, toClip)) continue;
        const MeshChunk& chunk = mesh.Chunks()[part];
        AddSurface(chunk, chunk.opaque, instance, opaque, scratch);
    }
}

// Keeps pointers to the chunk and its triangles but a copy of the instance, so the mesh must not
// rebuild its chunks before `Finish`.
void MeshPainter::Defer(const Mesh& mesh, const Instance& instance) {
    if (Handedness(instance.pose) == 0) return;
    const Mat4 toClip = view.toClip * instance.pose;
    for (std::size_t part = 0; part < mesh.ChunkCount(); ++part) {
        if (!MayBeSeen(mesh.ChunkBounds(part), toClip)) continue;
        const MeshChunk& chunk = mesh.Chunks()[part];
        const auto defer = [&](const std::vector<MeshTriangle>& triangles) {
            if (triangles.empty()) return;
            deferred.push_back({&chunk, &triangles, instance, (toClip * Vec4(chunk.bounds.Center(), 1)).w});
        };
        // The solids go in first. Both parts have the same distance and the sort in `Finish` is
        // stable, so a fading chunk's translucent triangles are still painted over its solids.
        if (instance.opacity < 1) defer(chunk.opaque);
        defer(chunk.translucent);
    }
}

// To be called once, after the last `Defer` and when all shadows are in `list.shadows`: it does
// not empty `deferred`, and colours just the shadows it finds.
void MeshPainter::Finish() {
    std::ranges::stable_sort(deferred, std::greater{}, &Deferred::distance);
    TriangleList translucent;
    for (const Deferred& part : deferred)
        AddSurface(*part.chunk, *part.triangles, part.instance, translucent, *scratch);
    list.blended.AddPlain(translucent);
    for (const Lighting::Lamp& lamp : lighting.lamps) AddPool(lamp);
    // Kept shadows were painted in another light.
    const Vec3 factor = lighting.ShadowFactor();
    list.shadowColor = ToBytes({factor.r, factor.g, factor.b});
    for (TriangleList::Vertex& vertex : list.shadows.vertices) vertex.color = list.shadowColor;
}

void MeshPainter::Scratch::Project(const auto& points, const Mat4& toClip, auto positionOf) {
    projected.resize(points.size());
    const Mat4 m = toClip;  // A copy, which the compiler can keep in registers.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 p = positionOf(points[i]);
        const Vec4 position = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
        projected[i] = {position, Outside(position), kNotEmitted};
    }
}

// Indices count from the start of the whole output, which may already hold other chunks. A corner
// gets its vertex when the first visible triangle asks for it: two triangles sharing an edge add 4
// vertices and 6 indices, and corners of hidden triangles alone are not lit.
void MeshPainter::Scratch::Emit(const std::vector<MeshTriangle>& triangles, float handedness, auto& output,
                                auto vertexOf) {
    for (const MeshTriangle triangle : triangles) {
        const Projected& a = projected[triangle.x];
        const Projected& b = projected[triangle.y];
        const Projected& c = projected[triangle.z];
        if ((a.outside & b.outside & c.outside) != 0) continue;
        // A mirroring pose reverses the winding, and its handedness of -1 reverses it back.
        // Triangles seen edge on give 0 and are dropped too.
        if (Winding(a.position, b.position, c.position) * handedness >= 0) continue;
        for (const std::uint16_t corner : {triangle.x, triangle.y, triangle.z}) {
            Projected& point = projected[corner];
            if (point.index == kNotEmitted) {
                point.index = static_cast<std::uint32_t>(output.vertices.size());
                output.vertices.push_back(vertexOf(point.position, corner));
            }
            output.indices.push_back(point.index);
        }
    }
}

template <class List>
void MeshPainter::AddSurface(const MeshChunk& chunk, const std::vector<MeshTriangle>& triangles,
                             const Instance& instance, List& output, Scratch& scratch) const {
    if (triangles.empty()) return;
    // The inverse transpose keeps normals square to their surface under uneven scaling: with x
    // doubled, (1, 1, 0) becomes (0.5, 1, 0).
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(instance.pose)));
    FindLampsNear(chunk.bounds, instance.pose, scratch);
    scratch.Project(chunk.corners, view.toClip * instance.pose,
                    [&](MeshCorner corner) { return chunk.positions[corner.position]; });
    scratch.Emit(triangles, Handedness(instance.pose), output, [&](Vec4 position, std::uint16_t corner) {
        const MeshLook& look = chunk.LookOf(corner);
        SolidList::Vertex solid = Unlit(look, chunk.PositionOf(corner), instance, turn, scratch);
        solid.position = position;
        if constexpr (std::is_same_v<List, SolidList>) {
            return solid;
        } else {
            glm::u8vec4 color = SolidList::Shade(solid, list.light);
            color.a = static_cast<std::uint8_t>(look.color.a * std::min(instance.opacity, 1.0f));
            return TriangleList::Vertex{position, color};
        }
    });
}

void MeshPainter::AddShadow(const MeshChunk& chunk, const Mat4& toClip, float handedness,
                            TriangleList& shadows, Scratch& scratch) const {
    scratch.Project(chunk.shadowPoints, toClip, std::identity{});
    // The triangles that face the sun cover the whole shadow, and land face up. Their colour is set
    // once for all in `Finish`.
    scratch.Emit(chunk.shadow, handedness, shadows, [](Vec4 position, std::uint16_t) {
        return TriangleList::Vertex{position, {}};
    });
}

// Replaces the lamps of the chunk before, so that `LampLight` tries only those in reach. The
// pointers lead into `lighting`, which lasts as long as the painter.
void MeshPainter::FindLampsNear(const Bounds& bounds, const Mat4& pose, Scratch& scratch) const {
    std::vector<const Lighting::Lamp*>& nearLamps = scratch.nearLamps;
    nearLamps.clear();
    if (lighting.lamps.empty()) return;
    const Vec3 center = pose * Vec4(bounds.Center(), 1);
    const float radius = glm::length(glm::mat3(pose) * bounds.Size()) / 2;
    for (const Lighting::Lamp& lamp : lighting.lamps) {
        const Vec3 offset = lamp.position - center;
        // Height is left out as in `LampLight`; counting it could drop a high lamp that still
        // lights the chunk.
        if (glm::length(Vec2(offset.x, offset.z)) < radius + lamp.range) nearLamps.push_back(&lamp);
    }
}

Vec3 MeshPainter::Scratch::LampLight(Vec3 point, Vec3 normal) const {
    Vec3 light(0);
    if (point.y <= kGroundHeight && normal.y > 0.9f) return light;  // The pools light the ground.
    for (const Lighting::Lamp* lamp : nearLamps) {
        const Vec3 offset = lamp->position - point;
        const float distance = glm::length(Vec2(offset.x, offset.z));
        if (distance >= lamp->range) continue;
        const float facing = glm::dot(normal, offset) / (glm::length(offset) + 0.01f);
        // A face towards the lamp gets the full share, one side on gets half, and one turned away
        // gets about none.
        light += lamp->color * Falloff(distance / lamp->range) * std::max(0.5f + 0.5f * facing, 0.0f);
    }
    return light;
}

// Builds four rings of 16 vertices, lit at 1, about 0.86, about 0.14 and 0 of the colour. The
// first ring lies wholly on the centre, so that all rings are counted alike.
void MeshPainter::AddPool(const Lighting::Lamp& lamp) {
    constexpr std::uint32_t kSides = 16;
    constexpr std::array kRings{0.0f, 0.35f, 0.8f, 1.0f};
    const Vec3 center(lamp.position.x, 0, lamp.position.z);
    const Vec3 reach(lamp.range, 0, lamp.range);
    if (!groundToClip || !MayBeSeen({center - reach, center + reach}, *groundToClip)) return;

    // Night light is blue, so the pool adds less of that than the lamp has.
    const Vec3 color = lamp.color * Vec3(1, 0.85f, 0.3f);
    TriangleList& pools = list.pools;
    for (const float ring : kRings) {
        const auto first = static_cast<std::uint32_t>(pools.vertices.size());
        const Vec3 light = color * Falloff(ring);
        for (std::uint32_t i = 0; i < kSides; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
            const Vec3 point = center + reach * ring * Vec3(std::cos(angle), 0, std::sin(angle));
            pools.vertices.push_back({*groundToClip * Vec4(point, 1), ToBytes({light.r, light.g, light.b})});
            // The centre has no ring inside it, and going back by `kSides` would reach before this
            // pool's vertices.
            if (ring == 0) continue;
            const std::uint32_t here = first + i;
            const std::uint32_t next = first + (i + 1) % kSides;
            pools.indices.insert(pools.indices.end(),
                                 {here, next, next - kSides, here, next - kSides, here - kSides});
        }
    }
}

}  // namespace engine
