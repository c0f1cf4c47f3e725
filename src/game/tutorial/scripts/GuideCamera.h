#pragma once

#include "engine/math/Math.h"
#include "engine/task/Task.h"
#include "game/Prelude.h"

/// The camera's moves as steps of a tutorial. Each ends with `point` in the middle of the screen.
namespace game::GuideCamera {

Task MoveTo(Vec3 point);
Task GlideTo(Vec3 point, Seconds smoothTime);

}  // namespace game::GuideCamera
