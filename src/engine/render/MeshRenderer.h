#pragma once

#include <boost/describe/class.hpp>

#include "engine/animation/Fadeable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows a mesh at its node. Its `material` or `tint` also reaches the renderers below it that have
/// neither, so one assignment dresses a whole figure or paints a whole car.
class MeshRenderer : public Component, public Fadeable {
public:
    static constexpr Color kNoTint{0, 0, 0, 0};

    float Opacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }

    /// Its own material or tint, or else that of the nearest ancestor that has one, or else white.
    Material EffectiveMaterial() const;

    AssetPtr<Mesh> mesh;          ///< May be null.
    AssetPtr<Material> material;  ///< Goes before `tint`.
    Color tint = kNoTint;
    float opacity = 1;
    bool castsShadow = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (), (mesh, material, tint, opacity, castsShadow), (), ())
};

}  // namespace engine
