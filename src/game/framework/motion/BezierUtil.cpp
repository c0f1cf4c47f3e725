/*
 * Evaluates quadratic and cubic Bezier curves at a parameter from 0 to 1, and samples them into
 * lists of points.
 */
#include "game/framework/motion/BezierUtil.h"

namespace game::BezierUtil {
namespace {

constexpr int kPointCount = 20;

template <class F>
std::vector<Vec3> Sample(F pointAt) {
    std::vector<Vec3> points;
    // `t` runs from 0.05 to exactly 1, where only the end point has any weight. Equal steps of `t`
    // are not equal distances along the curve.
    for (int i = 1; i <= kPointCount; ++i) points.push_back(pointAt(static_cast<float>(i) / kPointCount));
    return points;
}

}  // namespace

Vec3 Bezier2(Vec3 start, Vec3 control, Vec3 end, float t) {
    // The weights add up to 1; halfway they are 0.25, 0.5 and 0.25.
    const float u = 1 - t;
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

Vec3 Bezier3(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + end * (t * t * t);
}

std::vector<Vec3> Bezier2Path(Vec3 start, Vec3 control, Vec3 end) {
    return Sample([&](float t) { return Bezier2(start, control, end, t); });
}

std::vector<Vec3> Bezier3Path(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end) {
    return Sample([&](float t) { return Bezier3(start, control1, control2, end, t); });
}

}  // namespace game::BezierUtil
