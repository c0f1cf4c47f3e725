#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace engine {

/// Turns meshes into the lit triangles and ground shadows of a draw list, leaving out whatever is
/// outside the view or faces away. It needs no world.
class MeshPainter {
public:
    struct Instance {
        Mat4 pose{1};
        Material material;
        float opacity = 1;
        bool castsShadow = true;
    };

    MeshPainter(const View& view, Lighting lighting, DrawList& list);

    /// The mesh must last until `Finish`.
    void Add(const Mesh& mesh, const Instance& instance);
    /// What a mesh renderer's `memo` gives of its solids and shadows, for a mesh and instance in `shape`, a
    /// number for a painter's view, lamps and direction of the sun.
    enum class Memo {
        Same,     ///< The memo holds them, or they are elsewhere when `solidsElsewhere`: none is painted.
        Keep,     ///< As they were, but not held: they are painted, and the memo keeps them.
        Changed,  ///< They are painted; the memo now names this mesh and instance and holds nothing.
    };
    static Memo Decide(const Mesh& mesh, const Instance& instance, MeshMemo& memo, std::uint64_t shape,
                       bool solidsElsewhere);
    /// Adds what is translucent, back to front, and the lamps' pools.
    void Finish();

    /// What painting needs beside the painter, which each thread that paints has its own of.
    struct Scratch;
    /// Of what `Add` adds, only the solids and shadows, into `opaque` and `shadows` rather than the
    /// list's, with `scratch` rather than the painter's own: reading nothing but the mesh, the instance
    /// and what the painter was made with, several threads may paint at once.
    void PaintSolids(const Mesh& mesh, const Instance& instance, SolidList& opaque, TriangleList& shadows,
                     Scratch& scratch) const;
    /// Of what `Add` adds, only what is translucent, which `Finish` paints.
    void Defer(const Mesh& mesh, const Instance& instance);

private:
    struct Deferred {
        const MeshChunk* chunk;
        const std::vector<MeshTriangle>* triangles;
        Instance instance;
        float distance;
    };
    template <class List>
    void AddSurface(const MeshChunk& chunk, const std::vector<MeshTriangle>& triangles,
                    const Instance& instance, List& output, Scratch& scratch) const;
    void AddShadow(const MeshChunk& chunk, const Mat4& toClip, float handedness, TriangleList& shadows,
                   Scratch& scratch) const;
    void AddPool(const Lighting::Lamp& lamp);
    /// All that a vertex of a solid needs to be lit but its place. `turn` turns its normal.
    SolidList::Vertex Unlit(const MeshLook& look, Vec3 position, const Instance& instance,
                            const glm::mat3& turn, const Scratch& scratch) const;
    void FindLampsNear(const Bounds& bounds, const Mat4& pose, Scratch& scratch) const;

    View view;
    Lighting lighting;
    DrawList& list;
    std::optional<Mat4> groundToClip;  ///< Nothing when the eye is too low to see the ground.
    std::optional<Mat4> shadowToClip;  ///< Nothing then too, and without sunlight.
    std::vector<Deferred> deferred;
    std::unique_ptr<Scratch> scratch;
};

struct MeshPainter::Scratch {
    struct Projected {
        Vec4 position;
        std::uint32_t outside;  ///< One bit for each side of the view that it lies beyond.
        std::uint32_t index;    ///< In the output, once it is there.
    };

    void Project(const auto& points, const Mat4& toClip, auto positionOf);
    /// `vertexOf` makes a vertex of the output from its place in clip space and its corner.
    void Emit(const std::vector<MeshTriangle>& triangles, float handedness, auto& output, auto vertexOf);
    Vec3 LampLight(Vec3 point, Vec3 normal) const;

    std::vector<Projected> projected;
    std::vector<const Lighting::Lamp*> nearLamps;
};

}  // namespace engine
