#include "engine/tween/PathTween.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kSamePoint = 1e-4f;
constexpr int kSamplesPerCurve = 10;
/// More than the town has ways.
constexpr std::size_t kLinesShared = 32;

/// The centripetal Catmull-Rom curve from `b` to `c`, which neither loops nor overshoots where the
/// points are spaced unevenly.
struct CurveSegment {
    CurveSegment(Vec3 a, Vec3 b, Vec3 c, Vec3 d) : from(b), to(c) {
        const auto gap = [](Vec3 p, Vec3 q) { return std::sqrt(glm::distance(p, q)); };
        const float before = gap(a, b), span = gap(b, c), after = gap(c, d);
        leaving = span * ((b - a) / before - (c - a) / (before + span) + (c - b) / span);
        arriving = span * ((c - b) / span - (d - b) / (span + after) + (d - c) / after);
    }

    Vec3 At(float t) const {
        return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
    }

    Vec3 from, to, leaving, arriving;
};

}  // namespace

Spline::Spline(const std::vector<Vec3>& points, PathShape shape, bool closed) {
    std::vector<Vec3> knots;
    std::vector<std::size_t> knotOfPoint;
    knots.reserve(points.size() + 1);
    knotOfPoint.reserve(points.size());
    for (const Vec3& point : points) {
        if (knots.empty() || glm::distance(point, knots.back()) > kSamePoint) knots.push_back(point);
        knotOfPoint.push_back(knots.size() - 1);
    }
    if (knots.empty()) knots.emplace_back(0);
    closed = closed && knots.size() > 2;
    if (closed && glm::distance(knots.front(), knots.back()) > kSamePoint) knots.push_back(knots.front());

    const std::size_t last = knots.size() - 1;
    const int steps = shape == PathShape::CatmullRom ? kSamplesPerCurve : 1;
    samples.reserve(last * static_cast<std::size_t>(steps) + 1);
    samples.push_back(knots.front());
    for (std::size_t i = 0; i < last; ++i) {
        // An open line goes straight on beyond its ends.
        const Vec3 before = i > 0 ? knots[i - 1] : closed ? knots[last - 1] : 2.0f * knots[0] - knots[1];
        const Vec3 after = i + 2 <= last ? knots[i + 2] : closed ? knots[1] : 2.0f * knots[last] - knots[i];
        const CurveSegment segment(before, knots[i], knots[i + 1], after);
        for (int step = 1; step <= steps; ++step) {
            samples.push_back(segment.At(static_cast<float>(step) / static_cast<float>(steps)));
        }
    }

    const bool smooth = shape == PathShape::CatmullRom;
    distances.reserve(samples.size());
    if (smooth) directions.reserve(samples.size());
    // The step into each sample is the step out of the one before, so each is measured once.
    Vec3 in = samples[0] - samples[0];
    float inLength = glm::length(in);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Vec3 out = samples[std::min(i + 1, samples.size() - 1)] - samples[i];
        const float outLength = glm::length(out);
        distances.push_back(i > 0 ? distances.back() + inLength : 0);
        if (smooth) {
            directions.push_back(Unit(Unit(in, inLength) + Unit(out, outLength)));
        }
        in = out;
        inLength = outLength;
    }
    pointDistances.reserve(knotOfPoint.size());
    for (const std::size_t knot : knotOfPoint) {
        pointDistances.push_back(distances[knot * static_cast<std::size_t>(steps)]);
    }
}

Spline::Place Spline::Search(float distance, std::size_t& from) const {
    if (samples.size() == 1) return {};
    // The first sample after the distance, among those after the first and up to the last; where the
    // last search ended or the one after it, as a rule.
    const std::size_t last = distances.size() - 1;
    const auto ends = [&](std::size_t next) {
        return next >= 1 && next <= last && (next == last || distances[next] > distance) &&
               (next == 1 || distances[next - 1] <= distance);
    };
    if (!ends(from) && !ends(++from)) {
        from = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    }
    const float start = distances[from - 1], span = distances[from] - start;
    return {from - 1, span > 0 ? std::clamp((distance - start) / span, 0.0f, 1.0f) : 0};
}

std::shared_ptr<const Spline> Spline::Shared(const std::vector<Vec3>& points, PathShape shape, bool closed) {
    struct Laid {
        std::vector<Vec3> points;
        PathShape shape;
        bool closed;
        std::shared_ptr<const Spline> line;
    };
    // The latest first. A line is only ever read, and where a search starts changes only how long it takes.
    static std::vector<Laid> laid;
    const auto same = [&](const Laid& line) {
        return line.shape == shape && line.closed == closed && line.points.size() == points.size() &&
               std::memcmp(line.points.data(), points.data(), points.size() * sizeof(Vec3)) == 0;
    };
    if (const auto found = std::ranges::find_if(laid, same); found != laid.end()) {
        std::rotate(laid.begin(), found, found + 1);
    } else {
        if (laid.size() == kLinesShared) laid.pop_back();
        laid.insert(laid.begin(),
                    {points, shape, closed, std::make_shared<const Spline>(points, shape, closed)});
    }
    return laid.front().line;
}

namespace {

/// Places its node along its line for each progress it is given.
class PathFollower {
public:
    PathFollower(Node& node, std::shared_ptr<const Spline> path, const PathMotion& motion)
        : node(node),
          motion(motion),
          lockedPosition(glm::any(motion.lockPosition)),
          lockedRotation(glm::any(motion.lockRotation)),
          turns(motion.facing != Facing::Unchanged && path->Length() != 0),
          alongLine(motion.lookAhead == 0 && !lockedRotation),
          line(std::move(path)) {}

    void operator()(float progress) {
        const float distance = progress * line->Length();
        // Found once for the point and, when it is needed, the heading.
        const Spline::Place place = line->Find(distance, searched);
        const Vec3 point = line->PointAt(place);
        if (motion.local) {
            node.SetLocalPosition(glm::mix(point, node.LocalPosition(), motion.lockPosition));
            if (turns) node.SetLocalRotation(Turn(point, distance, place));
            return;
        }
        const Vec3 where = lockedPosition ? glm::mix(point, node.Position(), motion.lockPosition) : point;
        if (turns) {
            node.SetWorldPose(where, Turn(point, distance, place), holder);
        } else {
            node.SetWorldPosition(where, holder);
        }
    }

private:
    /// The turn that faces along the line, in the world or in the parent, as the motion says.
    [[gnu::always_inline]] const Quat& Turn(Vec3 point, float distance, Spline::Place place) {
        if (alongLine) {
            // The heading is the line's own. Along a straight stretch it stays the same to the bit from
            // frame to frame, and so does what it is worked out from.
            const Vec3 tangent = line->TangentAt(place);
            if (headed && SameBits(tangent, lastTangent)) return turn;
            lastTangent = tangent;
            return Face(Spline::Unit(tangent));
        }
        return TurnAhead(point, distance, place);
    }

    /// Looking ahead along the line, or keeping some of the node's own angles.
    [[gnu::noinline]] const Quat& TurnAhead(Vec3 point, float distance, Spline::Place place) {
        // With no look ahead the point ahead is this one.
        Vec3 heading =
            motion.lookAhead != 0
                ? line->PointAt(line->Find(distance + motion.lookAhead * line->Length(), searchedAhead)) -
                      point
                : Vec3(0);
        if (glm::length(heading) < 0.01f) heading = line->DirectionAt(place);
        if (!lockedRotation) return Face(heading);
        if (motion.facing == Facing::Backward) heading = -heading;
        const Vec3 kept = motion.local ? node.LocalEuler() : node.Euler();
        turn = FromEuler(glm::mix(ToEuler(LookRotation(heading)), kept, motion.lockRotation));
        return turn;
    }

    [[gnu::noinline]] const Quat& Face(Vec3 heading) {
        if (motion.facing == Facing::Backward) heading = -heading;
        if (!headed || !SameBits(heading, lastHeading)) {
            headed = true;
            lastHeading = heading;
            turn = LookRotation(heading);
        }
        return turn;
    }

    static bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

    Node& node;
    PathMotion motion;
    bool lockedPosition, lockedRotation;
    bool turns;      ///< Faces along the line, which has a length.
    bool alongLine;  ///< Faces the line's own heading: nothing looked ahead, no angle kept.
    std::shared_ptr<const Spline> line;
    HolderPose holder;
    /// Where the searches for its place and for the point ahead ended, for the next frame's.
    std::size_t searched = 1, searchedAhead = 1;
    bool headed = false;  ///< Has turned: the last heading and what it came from are kept.
    Vec3 lastTangent{0}, lastHeading{0};
    Quat turn = kNoRotation;
};

}  // namespace

Tween TweenAlongPath(Node& node, Spline path, Seconds length, const PathMotion& motion) {
    return TweenAlongPath(node, std::make_shared<const Spline>(std::move(path)), length, motion);
}

Tween TweenAlongPath(Node& node, std::shared_ptr<const Spline> path, Seconds length,
                     const PathMotion& motion) {
    PathFollower follow(node, std::move(path), motion);
    return Tween(node, length, [follow]() -> Tween::Apply { return follow; }).SetEase(Ease::Linear);
}

}  // namespace engine
