#pragma once

#include <boost/describe/class.hpp>

#include "engine/animation/Fadeable.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct BlendedList;

/// Something flat and unlit in the scene, centred on its node and read from the node's -z side.
class WorldGraphic : public Component, public Fadeable {
public:
    float Opacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }

    /// Adds its triangles. `toClip` starts from the node's own units.
    virtual void Draw(BlendedList& list, const Mat4& toClip) const = 0;

    Color color;
    float size = 1;  ///< The height of the font or the picture.
    bool faceCamera = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(WorldGraphic, (), (color, size, faceCamera), (), ())
};

}  // namespace engine
