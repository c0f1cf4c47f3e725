/*
 * Finds the material of a mesh by walking up from its own node, and keeps each renderer in the
 * running list only while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Node.h"
#include "engine/scene/RunningList.h"

namespace engine {

Material MeshRenderer::EffectiveMaterial() const {
    for (Ref<Node> holder = GetNode(); holder; holder = holder->Parent()) {
        const Ref<MeshRenderer> renderer = holder->Get<MeshRenderer>();
        if (!renderer) continue;
        // The nearest holder wins, even when its tint meets a material further up.
        if (renderer->material) return *renderer->material;
        if (renderer->tint != kNoTint) {
            Material paint;
            paint.color = renderer->tint;
            return paint;
        }
    }
    return {};
}

void MeshRenderer::OnEnable() {
    RunningList<MeshRenderer>::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
    RunningList<MeshRenderer>::Current().Remove(*this);
}

}  // namespace engine
