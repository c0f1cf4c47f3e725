#pragma once

#include "engine/math/Math.h"
#include "game/Prelude.h"

/// Short arcs: a worker's step round a car, an icon's flight.
namespace game::BezierUtil {

Vec3 Bezier2(Vec3 start, Vec3 control, Vec3 end, float t);
Vec3 Bezier3(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t);

// Twenty points, without the start and with the end.
std::vector<Vec3> Bezier2Path(Vec3 start, Vec3 control, Vec3 end);
std::vector<Vec3> Bezier3Path(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end);

}  // namespace game::BezierUtil
