/*
 * Turns a tree of groups and solids into one mesh. Baker walks the tree, hands pose and look down,
 * and collects the placed solids with their paint. Only then can TakeMesh share them out among
 * chunks, because the split depends on the bounds of the whole model. A ChunkWriter joins the
 * solids of one chunk into common vertex lists that triangles index with 16 bits.
 */
#include "pack/models/ModelBaker.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>

#include "pack/core/SourceError.h"
#include "pack/models/Solids.h"

namespace pack {
namespace {

using engine::Color;
using engine::Mat4;
using engine::Vec3;

constexpr float kLevelHeight = 0.01f;
// A solid whose longest side is below this casts no shadow unless its look asks for one.
constexpr float kShortestCaster = 0.3f;
constexpr float kChunkWidth = 12;
// As many vertices as a 16-bit index can tell apart, 0 to 65535.
constexpr std::size_t kMostChunkVertices = 65536;

/// What a group hands down to its children.
struct Look {
    // Glow and shadow are optional because unset differs from any value: without a shadow setting,
    // AddSolid decides for itself.
    Color color;
    float shade = 1;
    std::optional<Color> glow;
    std::optional<bool> shadow;
    bool tinted = false;
    bool unlit = false;
    bool smooth = true;
    float level = 0;
};

struct Solid {
    Surface surface;
    Surface shadow;
    engine::MeshVertex paint;  ///< All but position and normal.
};

// Starts from the parent's look, and each attribute present replaces the inherited value. That
// holds for level too, which is not added to the parent's.
Look ReadLook(Attributes& attributes, Look look) {
    look.color = attributes.Get("color", look.color);
    look.shade = attributes.Get("shade", look.shade);
    if (attributes.Has("glow")) look.glow = attributes.Need<Color>("glow");
    if (attributes.Has("shadow")) look.shadow = attributes.Need<bool>("shadow");
    look.tinted = attributes.Get("tinted", look.tinted);
    look.unlit = attributes.Get("unlit", look.unlit);
    look.smooth = attributes.Get("smooth", look.smooth);
    look.level = attributes.Get("level", look.level);
    return look;
}

/// The element's pose in the model, and that of each of its mirror images.
std::vector<Mat4> ReadPoses(Attributes& attributes, const Mat4& parent) {
    // Only one of the two is read, so an element with both fails in RejectUnread over its "at".
    const Vec3 place = attributes.Get(attributes.Has("on") ? "on" : "at", Vec3(0));
    // Read from the right: scaled first, then turned, then moved.
    std::vector poses{glm::translate(Mat4(1), place) *
                      glm::mat4_cast(engine::FromEuler(attributes.Get("turn", Vec3(0)))) *
                      glm::scale(Mat4(1), attributes.Get("scale", Vec3(1)))};
    const auto mirrors = attributes.Get<std::string>("mirror", "");
    for (const std::string_view axis : engine::SplitFields(mirrors, ' ')) {
        if (axis != "x" && axis != "y" && axis != "z") throw std::invalid_argument("mirror lists x, y or z");
        Vec3 flip(1);
        flip[axis[0] - 'x'] = -1;
        // Loops over a copy, since the vector grows meanwhile. Each axis doubles the poses, so "x
        // z" makes four. The flip is applied after the pose and mirrors the place as well: a solid
        // at x = 2 gets its twin at x = -2.
        for (const Mat4& pose : std::vector(poses)) poses.push_back(glm::scale(Mat4(1), flip) * pose);
    }
    // The parent comes last, so that the mirror planes are those of the parent's space.
    for (Mat4& pose : poses) pose = parent * pose;
    return poses;
}

engine::MeshVertex Paint(const Look& look) {
    const auto bytes = [](Color c) {
        return glm::u8vec4(glm::round(glm::clamp(engine::Vec4(c.r, c.g, c.b, c.a), 0.0f, 1.0f) * 255.0f));
    };
    // A shade below 1 mixes towards black and one above 1 towards the default color, by its
    // distance from 1: 0.75 mixes with a weight of 0.25. The extreme takes over the color's alpha,
    // so shading doesn't alter the transparency.
    const Color extreme = (look.shade < 1 ? Color{0, 0, 0} : Color{}).WithAlpha(look.color.a);
    return {.color = bytes(Mix(look.color, extreme, std::abs(look.shade - 1))),
            .glow = bytes(look.glow.value_or(Color{})),
            .glows = look.glow.has_value(),
            .tinted = look.tinted,
            .unlit = look.unlit};
}

/// Fills one chunk, sharing the vertices that triangles have in common.
class ChunkWriter {
public:
    // Counts the worst case, in which no corner is shared. AddSolid refuses solids that would not
    // fit an empty chunk even so.
    bool HasRoomFor(const Solid& solid) const {
        return vertices.size() + 3 * solid.surface.triangles.size() <= kMostChunkVertices;
    }

    void Add(const Solid& solid) {
        auto& triangles = solid.paint.color.a == 255 ? chunk.opaque : chunk.translucent;
        Append(solid.surface, triangles, vertices, [&](const Surface::Corner& corner) {
            engine::MeshVertex vertex = solid.paint;
            vertex.position = corner.position;
            vertex.normal = corner.normal;
            chunk.bounds.Add(corner.position);
            return vertex;
        });
        Append(solid.shadow, chunk.shadow, chunk.shadowPoints,
               [](const Surface::Corner& corner) { return corner.position; });
    }

    // Moves the chunk out, so the writer is spent afterwards.
    engine::MeshChunk Take() {
        chunk.SetVertices(vertices);
        return std::move(chunk);
    }

private:
    engine::MeshChunk chunk;
    std::vector<engine::MeshVertex> vertices;

    template <class Vertex>
    static void Append(const Surface& surface, std::vector<engine::MeshTriangle>& triangles,
                       std::vector<Vertex>& vertices, auto makeVertex) {
        // Shadow points carry no normal and are compared by position alone. A box whose corners
        // each join three face normals has 24 vertices, but only 8 shadow points.
        constexpr bool kHasNormals = !std::is_same_v<Vertex, Vec3>;
        // Starts empty for each solid, so vertices are never shared between solids, whose paint
        // may differ.
        std::map<std::array<float, 6>, std::uint16_t> known;
        for (const Surface::Triangle& corners : surface.triangles) {
            engine::MeshTriangle& triangle = triangles.emplace_back();
            for (int i = 0; i < 3; ++i) {
                const Vec3 p = corners[i].position;
                // Normals are compared in steps of 1/64, so that tiny differences don't split a
                // vertex. The first corner's exact normal is the one kept.
                const Vec3 n = kHasNormals ? glm::round(corners[i].normal * 64.0f) : Vec3(0);
                // The size before the push is the index of the new vertex. For a known corner the
                // map keeps its old entry, and nothing may be pushed.
                const auto [entry, isNew] =
                    known.emplace(std::array{p.x, p.y, p.z, n.x, n.y, n.z}, vertices.size());
                if (isNew) vertices.push_back(makeVertex(corners[i]));
                triangle[i] = entry->second;
            }
        }
    }
};

class Baker {
public:
    explicit Baker(bool isScenery) : isScenery(isScenery) {}

    void AddChildren(const engine::Element& parent, const Mat4& pose, const Look& look) {
        for (const engine::Element& child : parent.children)
            At(child.origin, [&] { Add(child, pose, look); });
    }

    std::shared_ptr<engine::Mesh> TakeMesh() {
        // A model at most 24 wide and deep goes into a single cell.
        const bool isLarge = std::max(bounds.Size().x, bounds.Size().z) > 2 * kChunkWidth;
        // The map is ordered, so the order of the chunks follows from the cells alone and equal
        // models can encode to equal bytes.
        std::map<std::array<int, 3>, std::vector<ChunkWriter>> cells;
        for (const Solid& solid : solids) {
            auto& writers = cells[isLarge ? CellOf(solid.surface.GetBounds()) : std::array{0, 0, 0}];
            if (writers.empty() || !writers.back().HasRoomFor(solid)) writers.emplace_back();
            writers.back().Add(solid);
        }
        auto mesh = std::make_shared<engine::Mesh>();
        for (auto& [cell, writers] : cells) {
            for (ChunkWriter& writer : writers) mesh->Chunks().push_back(writer.Take());
        }
        return mesh;
    }

private:
    /// Roads and lawns, which would make every chunk wide, share one of their own.
    static std::array<int, 3> CellOf(const engine::Bounds& box) {
        // The leading 1 keeps solids wider than 18 apart from the grid cells, which start with 0.
        if (std::max(box.Size().x, box.Size().z) > 1.5f * kChunkWidth) return {1, 0, 0};
        // Rounds down rather than towards zero: a center at x = -3 belongs to cell -1, not to cell
        // 0 with its neighbours across the origin.
        const glm::ivec3 cell = glm::floor(box.Center() / kChunkWidth);
        return {0, cell.x, cell.z};
    }

    void Add(const engine::Element& element, const Mat4& parentPose, const Look& parentLook) {
        Attributes attributes(element);
        const Look look = ReadLook(attributes, parentLook);
        const std::vector<Mat4> poses = ReadPoses(attributes, parentPose);
        if (element.name == "group") {
            for (const Mat4& pose : poses) AddChildren(element, pose, look);
        } else {
            const SolidKind* kind = SolidKind::Find(element.name);
            if (kind == nullptr) throw std::invalid_argument("<" + element.name + "> is no solid");
            if (!element.children.empty()) throw std::invalid_argument("only a <group> has children");
            for (const Mat4& pose : poses) AddSolid(*kind, attributes, pose, look);
        }
        // Has to come last, because a solid's own attributes are read only when AddSolid makes it.
        attributes.RejectUnread();
    }

    void AddSolid(const SolidKind& kind, Attributes& attributes, Mat4 pose, const Look& look) {
        Solid solid{kind.make(attributes, look.smooth ? Finish::Smooth : Finish::Faceted), {}, Paint(look)};
        if (solid.surface.triangles.empty()) return;
        if (3 * solid.surface.triangles.size() > kMostChunkVertices) {
            throw std::invalid_argument("too many triangles for one solid");
        }
        // With "on", the solid's lowest point rests at the given place: one that reaches from -0.5
        // to 0.5 is lifted by 0.5.
        const float lift = attributes.Has("on") ? -solid.surface.GetBounds().min.y : 0;
        // The shift is applied before the rest of the pose, so it is scaled and turned along with
        // the solid.
        pose = glm::translate(pose, engine::kUp * (lift + look.level * kLevelHeight));
        Place(solid.surface, pose);
        // Placing scenery can remove every face, for instance of a sheet that looks down.
        if (solid.surface.triangles.empty()) return;

        const engine::Bounds box = solid.surface.GetBounds();
        const bool isNegligible = std::max({box.Size().x, box.Size().y, box.Size().z}) < kShortestCaster ||
                                  (isScenery && box.max.y <= engine::kGroundHeight);
        // An explicit setting wins. Otherwise a solid casts a shadow if it is not flat, fully
        // opaque and not negligible, judged by its size after placing.
        if (look.shadow.value_or(!kind.isFlat && look.color.a == 1 && !isNegligible)) {
            // Made afresh from the same attributes. The pose already holds the lift of the visible
            // surface, so both stay aligned.
            solid.shadow = kind.make(attributes, Finish::Shadow);
            Place(solid.shadow, pose);
        }
        bounds.Add(box.min);
        bounds.Add(box.max);
        solids.push_back(std::move(solid));
    }

    void Place(Surface& surface, const Mat4& pose) const {
        surface.Transform(pose);
        // Drops faces that look down within about 26 degrees of the vertical. This must follow the
        // transform, since the direction in the model is what counts.
        if (isScenery)
            std::erase_if(surface.triangles, [](const auto& t) { return FaceNormal(t).y < -0.9f; });
    }

    bool isScenery;
    std::vector<Solid> solids;
    engine::Bounds bounds;
};

}  // namespace

// Reads only "scenery" and rejects nothing else, because CompileModels hands the model's other
// attributes to the renderer.
std::shared_ptr<engine::Mesh> BakeModel(const engine::Element& model) {
    Baker baker(At(model.origin, [&] { return Attributes(model).Get("scenery", false); }));
    baker.AddChildren(model, Mat4(1), {});
    return baker.TakeMesh();
}

}  // namespace pack
