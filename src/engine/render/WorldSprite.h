#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/WorldGraphic.h"

namespace engine {

/// A picture in the scene, such as a build marker or a poster.
class WorldSprite : public WorldGraphic {
public:
    void Draw(BlendedList& list, const Mat4& toClip) const override;

    AssetPtr<Sprite> sprite;

    BOOST_DESCRIBE_CLASS(WorldSprite, (WorldGraphic), (sprite), (), ())
};

}  // namespace engine
