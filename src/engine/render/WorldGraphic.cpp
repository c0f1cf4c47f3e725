/*
 * Keeps a world graphic on the current running list from its enabling to its disabling.
 */
#include "engine/render/WorldGraphic.h"

#include "engine/scene/RunningList.h"

namespace engine {

void WorldGraphic::OnEnable() {
    RunningList<WorldGraphic>::Current().Add(*this);
}

void WorldGraphic::OnDisable() {
    RunningList<WorldGraphic>::Current().Remove(*this);
}

}  // namespace engine
