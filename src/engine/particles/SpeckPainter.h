#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

/// Adds the triangles of a system's specks.
void PaintSpecks(const ParticleSystem& system, const View& view, BlendedList& list);

}  // namespace engine
