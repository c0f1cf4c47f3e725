#pragma once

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
    /// The same, but adds the solids and shadows that `memo` keeps if it was painted from the same mesh
    /// and instance in `shape`, a number for this painter's view, lamps and direction of the sun; only
    /// what is translucent when `solidsElsewhere`. Otherwise it paints them, and answers true if any of
    /// those differ from the last time; if none does, it keeps what it painted there.
    bool Add(const Mesh& mesh, const Instance& instance, MeshMemo& memo, std::uint64_t shape,
             bool solidsElsewhere = false);
    /// Adds what is translucent, back to front, and the lamps' pools.
    void Finish();

private:
    struct Deferred {
        const MeshChunk* chunk;
        const std::vector<MeshTriangle>* triangles;
        Instance instance;
        float distance;
    };
    struct Projected {
        Vec4 position;
        std::uint32_t outside;  ///< One bit for each side of the view that it lies beyond.
        std::uint32_t index;    ///< In the output, once it is there.
    };

    /// With `solids` false, only what is translucent, which `Finish` paints.
    void AddParts(const Mesh& mesh, const Instance& instance, bool solids);
    template <class List>
    void AddSurface(const MeshChunk& chunk, const std::vector<MeshTriangle>& triangles,
                    const Instance& instance, List& output);
    void AddShadow(const MeshChunk& chunk, const Mat4& toClip, float handedness);
    void AddPool(const Lighting::Lamp& lamp);
    void Project(const auto& points, const Mat4& toClip, auto positionOf);
    /// `vertexOf` makes a vertex of the output from its place in clip space and its corner.
    void Emit(const std::vector<MeshTriangle>& triangles, float handedness, auto& output, auto vertexOf);
    void FindLampsNear(const Bounds& bounds, const Mat4& pose);
    Vec3 LampLight(Vec3 point, Vec3 normal) const;
    /// All that a vertex of a solid needs to be lit but its place. `turn` turns its normal.
    SolidList::Vertex Unlit(const MeshLook& look, Vec3 position, const Instance& instance,
                            const glm::mat3& turn) const;

    View view;
    Lighting lighting;
    DrawList& list;
    std::optional<Mat4> groundToClip;  ///< Nothing when the eye is too low to see the ground.
    std::optional<Mat4> shadowToClip;  ///< Nothing then too, and without sunlight.
    std::vector<Deferred> deferred;
    std::vector<Projected> projected;
    std::vector<const Lighting::Lamp*> nearLamps;
};

}  // namespace engine
