/*
 * Draws a sprite as one centred quad: a 200 by 100 sprite with `size` 2 spans ±2 by ±1.
 */
#include "engine/render/WorldSprite.h"

#include "engine/render/DrawList.h"

namespace engine {

void WorldSprite::Draw(BlendedList& list, const Mat4& toClip) const {
    if (!sprite) return;
    const Vec2 half = sprite->size * (size / sprite->size.y / 2);
    list.AddQuad(toClip, {-half, half}, sprite->uv, sprite->texture, {.color = ToBytes(color)});
}

}  // namespace engine
