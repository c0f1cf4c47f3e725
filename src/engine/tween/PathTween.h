#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(PathShape, Straight, CatmullRom)

/// A line through points that is measured along its length. Repeated points count once.
class Spline {
public:
    explicit Spline(const std::vector<Vec3>& points, PathShape shape = PathShape::CatmullRom,
                    bool closed = false);
    /// The line laid before through the same points, to the bit, or a new one: cars and figures go the same
    /// ways again and again, and a line is worth laying once.
    static std::shared_ptr<const Spline> Shared(const std::vector<Vec3>& points,
                                                PathShape shape = PathShape::CatmullRom, bool closed = false);

    /// A distance found along the line, from which its point and its direction are read.
    struct Place {
        std::size_t index = 0;  ///< The sample before it.
        float t = 0;            ///< Between that sample and the next.
    };

    float Length() const { return distances.back(); }
    Place Find(float distance) const { return Find(distance, located); }
    /// The same, searching on from `from`, where the caller's last search ended: each follower of a shared
    /// line keeps its own.
    Place Find(float distance, std::size_t& from) const;
    Vec3 PointAt(float distance) const { return PointAt(Find(distance)); }
    Vec3 PointAt(Place place) const;
    /// Of length 1; zero on a line without length.
    Vec3 DirectionAt(float distance) const { return DirectionAt(Find(distance)); }
    Vec3 DirectionAt(Place place) const { return Unit(TangentAt(place)); }
    /// The direction before it is made of length 1: where this is the same to the bit, so is that.
    Vec3 TangentAt(Place place) const;
    /// Of length 1, or zero.
    static Vec3 Unit(Vec3 vector) { return Unit(vector, glm::length(vector)); }
    /// How far along the line the given one of the original points lies.
    float DistanceOfPoint(std::size_t index) const { return pointDistances.at(index); }

private:
    static Vec3 Unit(Vec3 vector, float length) { return length > 0 ? vector / length : vector; }
    /// `Find` when the distance lies outside the span where the last search ended.
    Place Search(float distance, std::size_t& from) const;

    std::vector<Vec3> samples;
    std::vector<Vec3> directions;  ///< At each sample; none on a line with corners.
    std::vector<float> distances;
    std::vector<float> pointDistances;
    /// Where the last search ended: a tween asks for points a little further along each time.
    mutable std::size_t located = 1;
};

// In line: every follower finds its place, its point and its heading in every frame.

inline Spline::Place Spline::Find(float distance, std::size_t& from) const {
    // Within the span between two samples, before the last, where the last search ended: what the search
    // finds first, tested here alone.
    if (from == 0 || from + 1 >= distances.size() || !(distances[from - 1] <= distance) ||
        !(distance < distances[from])) {
        return Search(distance, from);
    }
    const float start = distances[from - 1], span = distances[from] - start;
    return {from - 1, span > 0 ? std::clamp((distance - start) / span, 0.0f, 1.0f) : 0};
}

inline Vec3 Spline::PointAt(Place place) const {
    if (samples.size() == 1) return samples.front();
    return glm::mix(samples[place.index], samples[place.index + 1], place.t);
}

inline Vec3 Spline::TangentAt(Place place) const {
    if (samples.size() == 1) return Vec3(0);
    const auto [index, t] = place;
    if (directions.empty()) return samples[index + 1] - samples[index];
    return glm::mix(directions[index], directions[index + 1], t);
}

enum class Facing { Unchanged, Forward, Backward };

struct PathMotion {
    Facing facing = Facing::Forward;
    float lookAhead = 0;  ///< A fraction of the whole line; 0 faces along it.
    bool local = false;   ///< The points are in the parent's space.
    glm::bvec3 lockPosition{false};
    glm::bvec3 lockRotation{false};
};

/// Moves `node` along `path` at constant speed (the ease is linear unless set). For a speed, pass
/// `path.Length() / speed`. To start from where the node stands, make that the first point.
Tween TweenAlongPath(Node& node, Spline path, Seconds length, const PathMotion& motion = {});
Tween TweenAlongPath(Node& node, std::shared_ptr<const Spline> path, Seconds length,
                     const PathMotion& motion = {});

}  // namespace engine
