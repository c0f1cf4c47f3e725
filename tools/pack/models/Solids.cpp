/*
 * Builds the surfaces of the named solids from their attributes. SolidKind::Find looks a name up
 * in a table of builders, most of which stack rings of points along z, join them with walls and
 * lids, and lay the result along an axis. Round solids go through Revolve, flat ones through Patch
 * or AddStrip. The finish decides whether normals are smoothed, and for shadows it cuts down sides
 * and bevels.
 */
#include "pack/models/Solids.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace pack {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

// Every solid is made along +z, and then laid along its axis.
Surface Along(std::string_view axis, Surface surface) {
    // Swapping two columns exchanges z with the chosen axis. For "y" a point (x, y, z) lands on
    // (x, z, y), which is a reflection and not a turn.
    Mat4 swap(1);
    if (axis == "x") {
        std::swap(swap[0], swap[2]);
    } else if (axis == "y") {
        std::swap(swap[1], swap[2]);
    } else if (axis != "z") {
        throw std::invalid_argument("axis is x, y or z");
    }
    surface.Transform(swap);
    return surface;
}

int Sides(Attributes& attributes, int usual, Finish finish) {
    constexpr int kShadowSides = 8;
    const int sides = attributes.Get("sides", usual);
    if (sides < 3 || sides > 128) throw std::invalid_argument("sides is from 3 to 128");
    // A shadow is capped at 8 sides, but a solid with fewer keeps its own number.
    return finish == Finish::Shadow ? std::min(sides, kShadowSides) : sides;
}

float Bevel(Attributes& attributes, float limit, Finish finish) {
    // The attribute is read for shadows too, though their bevel is 0. A negative limit would put
    // the bounds of the clamp in the wrong order, hence the absolute value.
    return std::clamp(attributes.Get("bevel", 0.0f), 0.0f, finish == Finish::Shadow ? 0 : std::abs(limit));
}

Outline Points(Attributes& attributes, Ends ends) {
    // Repeats go before the points are counted, so a closed outline of three points with two in
    // one place is refused.
    const Outline points = WithoutRepeats(attributes.Need<Outline>("points"), ends);
    if (points.size() < (ends == Ends::Closed ? 3 : 2)) throw std::invalid_argument("too few points");
    return points;
}

Surface Box(Attributes& attributes, Finish finish) {
    const Vec3 half = attributes.Need<Vec3>("size") / 2.0f;
    if (std::min({half.x, half.y, half.z}) < 0) throw std::invalid_argument("size is negative");
    const Vec2 bottom(half.x, half.z);
    const Vec2 top = attributes.Get("top", bottom * 2.0f) / 2.0f;
    const Vec2 shift = attributes.Get("shift", Vec2(0));
    const float bevel = Bevel(attributes, std::min({half.x, half.y, half.z}), finish);

    // Eight points, which fall together in pairs where the ring is not widened by a bevel.
    const auto ring = [&](float height, float widening) {
        // Runs from 0 at the bottom to 1 at the top: with half a height of 2, height 1 gives 0.75.
        // A box without height stays at 0, which avoids the division and gives it the bottom's
        // size and no shift.
        const float t = half.y > 0 ? (height / half.y + 1) / 2 : 0;
        // Takes the bevel off both sides, and `widening` gives it back to one side at a time,
        // which cuts the upright edges. A top that is smaller than the bevel stops at 0 and does
        // not turn inside out.
        const Vec2 inner = glm::max(glm::mix(bottom, top, t) - bevel, 0.0f);
        const Vec2 outer = inner + widening;
        Surface::Ring points;
        for (const Vec2 p : {Vec2(outer.x, inner.y), Vec2(inner.x, outer.y), Vec2(-inner.x, outer.y),
                             Vec2(-outer.x, inner.y), Vec2(-outer.x, -inner.y), Vec2(-inner.x, -outer.y),
                             Vec2(inner.x, -outer.y), Vec2(outer.x, -inner.y)}) {
            points.emplace_back(p + shift * t, height);
        }
        return points;
    };
    // The outer two rings are narrower by the bevel and carry the lids. The inner two lie a bevel
    // further in along the height and have the full width.
    const std::vector rings{ring(-half.y, 0), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel),
                            ring(half.y, 0)};
    Surface surface;
    surface.AddWalls(rings);
    // The shape has as many points as a ring, but all in different places, while the points of a
    // ring may coincide.
    surface.AddLids(rings, Circle(1, 8));
    return Along("y", surface);
}

/// Turns a profile of (radius, height) about z. `normals`, if given, smooth it along the profile too.
Surface Revolve(const Outline& profile, int sides, Finish finish, const Outline& normals = {}) {
    const Outline circle = Circle(1, sides);
    std::vector<Surface::Ring> rings;
    for (const Vec2 point : profile) {
        Surface::Ring& ring = rings.emplace_back();
        for (const Vec2 out : circle) ring.emplace_back(out * point.x, point.y);
    }
    Surface surface;
    // A profile that ends where it began, such as the torus's, is closed already and gets no lids.
    // The tolerance is needed because the sine of a full turn is not exactly 0 in floats.
    if (glm::distance(profile.front(), profile.back()) > 1e-4f) surface.AddLids(rings, circle);
    if (finish != Finish::Smooth) {
        surface.AddWalls(rings);
        return surface;
    }
    for (std::size_t high = 1; high < profile.size(); ++high) {
        const Vec2 rise = profile[high] - profile[high - 1];
        // Without a bevel, a cylinder's profile holds each end twice. Such a step has no
        // direction, and normalizing it would give no usable normal.
        if (rise == Vec2(0)) continue;
        const auto corner = [&](std::size_t level, std::size_t i) {
            // Points to the right of the profile's direction, which is outwards when the profile
            // climbs. A cone of radius 1 and height 2 has a rise of (-1, 2), so its normal leans
            // along (2, 1), out and up. Without `normals` each band has its own, which leaves a
            // crease between bands.
            const Vec2 normal = normals.empty() ? glm::normalize(Vec2(rise.y, -rise.x)) : normals[level];
            // The last face ends on the first point of the circle again.
            i %= circle.size();
            return Surface::Corner{rings[level][i], Vec3(circle[i] * normal.x, normal.y)};
        };
        for (std::size_t i = 0; i < circle.size(); ++i) {
            surface.AddFace(
                {corner(high - 1, i), corner(high - 1, i + 1), corner(high, i + 1), corner(high, i)});
        }
    }
    return surface;
}

Surface Lathed(Attributes& attributes, const Outline& profile, Finish finish) {
    return Along(attributes.Get<std::string>("axis", "y"),
                 Revolve(profile, Sides(attributes, 10, finish), finish));
}

Surface Cylinder(Attributes& attributes, Finish finish) {
    const auto radius = attributes.Need<float>("radius");
    const float top = attributes.Get("top", radius);
    const float half = attributes.Need<float>("height") / 2;
    // No bevel exceeds either radius or half the height, so the lids do not shrink past the axis
    // and the two bevels do not cross.
    const float bevel = Bevel(attributes, std::min({radius, top, half}), finish);
    return Lathed(attributes,
                  {{radius - bevel, -half}, {radius, bevel - half}, {top, half - bevel}, {top - bevel, half}},
                  finish);
}

Surface Cone(Attributes& attributes, Finish finish) {
    const float half = attributes.Need<float>("height") / 2;
    // The upper ring has radius 0, so all its points fall together in the tip.
    return Lathed(attributes, {{attributes.Need<float>("radius"), -half}, {0, half}}, finish);
}

Surface Lathe(Attributes& attributes, Finish finish) {
    Outline profile = Points(attributes, Ends::Open);
    // Revolve takes its outside from the direction of the profile, so the profile has to run
    // upwards. Only its two ends are compared.
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    return Lathed(attributes, profile, finish);
}

/// Points of the unit circle, from one angle to another.
Outline Arc(float from, float to, int steps) {
    // Both ends are included, which makes one point more than `steps`. `steps` must be above 0, as
    // it is divided by.
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        arc.emplace_back(std::cos(angle), std::sin(angle));
    }
    return arc;
}

Surface Sphere(Attributes& attributes, Finish finish) {
    const int sides = Sides(attributes, 8, finish);
    // A half sphere stands on its flat side at height 0. With 8 sides it gets 2 bands, and a whole
    // sphere gets 4.
    const Outline arc = attributes.Get("half", false) ? Arc(0, kPi / 2, std::max(2, sides / 4))
                                                      : Arc(-kPi / 2, kPi / 2, (sides + 1) / 2);
    // The points of a unit circle are their own normals, so the arc serves as both. Scaling comes
    // after the sphere is laid along y, so the three radii belong to the final x, y and z.
    Surface surface = Along("y", Revolve(arc, sides, finish, arc));
    surface.Transform(glm::scale(Mat4(1), attributes.Need<Vec3>("radius")));
    return surface;
}

Surface Torus(Attributes& attributes, Finish finish) {
    // The radius reaches to the middle of the tube, and the thickness is the tube's full width.
    // Radius 2 with thickness 1 spans from 1.5 to 2.5.
    const Vec2 middle(attributes.Need<float>("radius"), 0);
    const float tube = attributes.Need<float>("thickness") / 2;
    const Outline arc = Arc(0, 2 * kPi, finish == Finish::Shadow ? 4 : 6);
    Outline profile;
    for (const Vec2 point : arc) profile.push_back(middle + point * tube);
    return Along(attributes.Get<std::string>("axis", "y"),
                 Revolve(profile, Sides(attributes, 12, finish), finish, arc));
}

Surface Rod(Attributes& attributes, Finish finish) {
    const auto from = attributes.Need<Vec3>("from");
    const Vec3 span = attributes.Need<Vec3>("to") - from;
    const auto radius = attributes.Need<float>("radius");
    if (span == Vec3(0)) throw std::invalid_argument("a rod needs two different ends");
    Surface surface =
        Revolve({{radius, 0}, {radius, glm::length(span)}}, Sides(attributes, 6, finish), finish);
    // The rod was made from 0 along +z. It is turned towards `to` first and moved to `from` last;
    // the other way round, the turn would swing it about the origin.
    surface.Transform(glm::translate(Mat4(1), from) * glm::mat4_cast(engine::LookRotation(span)));
    return surface;
}

Surface Extrude(Attributes& attributes, Finish finish) {
    // The direction is settled first, because the Inset below moves to the left and must go
    // inwards.
    const Outline outline =
        Rounded(Anticlockwise(Points(attributes, Ends::Closed)), attributes.Get("round", 0.0f), Ends::Closed);
    const float half = attributes.Need<float>("depth") / 2;
    const float bevel = Bevel(attributes, half, finish);
    const float taper = attributes.Get("taper", 1.0f);
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
    const float base = lowest.y;
    // Keeps the division in `ring` from being by 0 for an outline without height.
    const float height = std::max(highest.y - base, 1e-6f);

    // The depth shrinks or grows with the height within the outline: with a taper of 0.5 the
    // lowest point keeps all of it, one halfway up 0.75 and the highest 0.5.
    const auto ring = [&](const Outline& shape, float depth) {
        Surface::Ring points;
        for (const Vec2 p : shape)
            points.emplace_back(p, depth * glm::mix(1.0f, taper, (p.y - base) / height));
        return points;
    };
    // Inset keeps the number and order of the points, so this ring can be joined to the others
    // point by point.
    const Outline lid = Inset(outline, bevel, Ends::Closed);
    const std::vector rings{ring(lid, -half), ring(outline, bevel - half), ring(outline, half - bevel),
                            ring(lid, half)};
    Surface surface;
    surface.AddWalls(rings);
    surface.AddLids(rings, outline);
    return Along(attributes.Get<std::string>("axis", "x"), surface);
}

Surface Face(Attributes& attributes, Finish) {
    std::vector<Surface::Corner> corners;
    for (const Vec3 point : attributes.Need<std::vector<Vec3>>("points")) corners.push_back({point});
    if (corners.size() < 3) throw std::invalid_argument("too few points");
    Surface surface;
    surface.AddFace(corners);
    // The same points the other way round make a second face that looks to the other side.
    std::ranges::reverse(corners);
    surface.AddFace(corners);
    return surface;
}

/// Covers the strip between two distances to the left of a line.
void AddStrip(Surface& surface, const Outline& line, float from, float to, Ends ends) {
    const Outline right = Inset(line, from, ends);
    const Outline left = Inset(line, to, ends);
    // An open line of n points has n - 1 stretches, a closed one has n, the last of which leads
    // back to the start.
    for (std::size_t i = 0; i < line.size() - (ends == Ends::Open ? 1 : 0); ++i) {
        const std::size_t next = (i + 1) % line.size();
        surface.AddFace(
            {{Vec3(right[i], 0)}, {Vec3(right[next], 0)}, {Vec3(left[next], 0)}, {Vec3(left[i], 0)}});
    }
}

/// An anticlockwise outline, filled or traced on its inside.
Surface Patch(Attributes& attributes, const Outline& corners) {
    const Outline outline = Rounded(corners, attributes.Get("round", 0.0f), Ends::Closed);
    Surface surface;
    // Both ways need the corners anticlockwise: the border would otherwise fall outside, and
    // Triangulate would find no corner to cut off. Rectangle and Circle list theirs so, and
    // Polygon turns its points first.
    if (const float line = attributes.Get("line", 0.0f); line > 0) {
        AddStrip(surface, outline, 0, line, Ends::Closed);
    } else {
        for (const auto& [a, b, c] : Triangulate(outline)) {
            surface.AddFace({{Vec3(outline[a], 0)}, {Vec3(outline[b], 0)}, {Vec3(outline[c], 0)}});
        }
    }
    return Along("y", surface);
}

Surface Rectangle(Attributes& attributes, Finish) {
    const Vec2 half = attributes.Need<Vec2>("size") / 2.0f;
    if (half.x <= 0 || half.y <= 0) throw std::invalid_argument("size must be above 0");
    return Patch(attributes, {half, {-half.x, half.y}, -half, {half.x, -half.y}});
}

Surface Disc(Attributes& attributes, Finish finish) {
    const auto radius = attributes.Need<float>("radius");
    if (radius <= 0) throw std::invalid_argument("radius must be above 0");
    return Patch(attributes, Circle(radius, Sides(attributes, 16, finish)));
}

Surface Polygon(Attributes& attributes, Finish) {
    return Patch(attributes, Anticlockwise(Points(attributes, Ends::Closed)));
}

Surface Ribbon(Attributes& attributes, Finish) {
    const Ends ends = attributes.Get("closed", false) ? Ends::Closed : Ends::Open;
    Outline line = Rounded(Points(attributes, ends), attributes.Get("round", 0.0f), ends);
    const float half = attributes.Need<float>("width") / 2;
    Surface surface;
    if (attributes.Has("dash")) {
        const auto dash = attributes.Need<Vec2>("dash");
        // Dashes moves on by these lengths, and would never reach the end of the line if both were
        // 0.
        if (std::min(dash.x, dash.y) < 0.01f) throw std::invalid_argument("dash lengths are 0.01 or more");
        // Dashes takes an open line, so the start is repeated at the end to include the closing
        // edge.
        if (ends == Ends::Closed) line.push_back(line.front());
        for (const Outline& part : Dashes(line, dash.x, dash.y))
            AddStrip(surface, part, -half, half, Ends::Open);
    } else {
        AddStrip(surface, line, -half, half, ends);
    }
    return Along("y", surface);
}

// The last four are flat shapes laid across y, and set a third value that the others leave at its
// default.
constexpr SolidKind kKinds[] = {
    {"box", Box},
    {"cylinder", Cylinder},
    {"cone", Cone},
    {"sphere", Sphere},
    {"lathe", Lathe},
    {"torus", Torus},
    {"rod", Rod},
    {"extrude", Extrude},
    {"face", Face},
    {"rect", Rectangle, true},
    {"disc", Disc, true},
    {"polygon", Polygon, true},
    {"ribbon", Ribbon, true},
};

}  // namespace

// The result points into the static table, so it stays valid and is not to be deleted. An unknown
// name gives null.
const SolidKind* SolidKind::Find(std::string_view name) {
    const auto* kind = std::ranges::find(kKinds, name, &SolidKind::name);
    return kind != std::end(kKinds) ? kind : nullptr;
}

}  // namespace pack
