/*
 * Turns lists of points into others: circles, cleaned, turned, rounded, offset or dashed lines,
 * and triangles. The functions share no state and are chained by their callers. Rounded and Inset
 * normalize the edges, so neighbouring points must differ, which WithoutRepeats sees to. Inset and
 * Triangulate count on the direction that Anticlockwise gives.
 */
#include "pack/models/Outline.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace pack {
namespace {

using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Left(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// The edges into and out of a point. At an open end they are the same.
std::pair<Vec2, Vec2> EdgesAt(const Outline& outline, std::size_t i, Ends ends) {
    const std::size_t count = outline.size();
    const Vec2 in = outline[i] - outline[(i + count - 1) % count];
    const Vec2 out = outline[(i + 1) % count] - outline[i];
    // The wrapped neighbour of an open end is not joined to it. Using the one real edge twice
    // gives a bend of 0, so Rounded keeps the end and Inset moves it straight sideways.
    if (ends == Ends::Open && i == 0) return {out, out};
    if (ends == Ends::Open && i == count - 1) return {in, in};
    return {in, out};
}

}  // namespace

Outline Circle(float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        // Half a step on, so that four sides make a square along the axes.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        circle.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return circle;
}

Outline WithoutRepeats(const Outline& outline, Ends ends) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 100 * kTiny; };
    Outline result;
    std::ranges::unique_copy(outline, std::back_inserter(result), same);
    if (ends == Ends::Closed && result.size() > 1 && same(result.front(), result.back())) result.pop_back();
    return result;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Rounded(const Outline& outline, float radius, Ends ends) {
    if (radius <= 0) return outline;
    const float stepAngle = radius < 0.5f ? kPi / 4 : radius < 2 ? kPi / 8 : kPi / 16;
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto [in, out] = EdgesAt(outline, i, ends);
        const float bend = std::atan2(Cross(in, out), glm::dot(in, out));
        // Nearly straight corners stay as they are, since `slope` would come close to 0 and is
        // divided by below.
        if (std::abs(bend) < 0.02f) {
            result.push_back(outline[i]);
            continue;
        }
        const float slope = std::tan(std::abs(bend) / 2);
        // The arc starts this far before the corner. It may take half an edge at most, so that the
        // arcs at both ends fit: radius 2 on a square of side 1 gives 0.5.
        const float reach = std::min({radius * slope, glm::length(in) / 2, glm::length(out) / 2});
        // Leads from the centre to the start of the arc, away from the side to which the line
        // turns. Its length is the radius that `reach` allows.
        const Vec2 arm = Left(glm::normalize(in)) * std::copysign(reach / slope, -bend);
        const Vec2 center = outline[i] - glm::normalize(in) * reach - arm;
        const int steps = std::max(1, static_cast<int>(std::round(std::abs(bend) / stepAngle)));
        for (int step = 0; step <= steps; ++step) {
            const float angle = bend * static_cast<float>(step) / static_cast<float>(steps);
            result.push_back(center + arm * std::cos(angle) + Left(arm) * std::sin(angle));
        }
    }
    return WithoutRepeats(result, ends);
}

Outline Inset(const Outline& outline, float distance, Ends ends) {
    constexpr float kMitreLimit = 0.25f;
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto [in, out] = EdgesAt(outline, i, ends);
        const Vec2 before = Left(glm::normalize(in));
        const Vec2 after = Left(glm::normalize(out));
        // Where the line runs straight, two equal normals over 2 give one `distance`. The limit
        // holds back the spike that would grow where the line nearly doubles back.
        result.push_back(outline[i] +
                         (before + after) * distance / std::max(1 + glm::dot(before, after), kMitreLimit));
    }
    return result;
}

// `left` is what remains of the current dash or gap, and it carries on round corners. With 3 on
// and 2 off, a line of length 9 gives dashes from 0 to 3 and from 5 to 8.
std::vector<Outline> Dashes(const Outline& line, float on, float off) {
    std::vector<Outline> dashes{{line.front()}};
    bool drawing = true;
    float left = on;
    for (std::size_t i = 1; i < line.size(); ++i) {
        Vec2 point = line[i - 1];
        while (glm::distance(point, line[i]) > left) {
            point += glm::normalize(line[i] - point) * left;
            if (!drawing) dashes.emplace_back();
            dashes.back().push_back(point);
            drawing = !drawing;
            left = drawing ? on : off;
        }
        left -= glm::distance(point, line[i]);
        if (drawing) dashes.back().push_back(line[i]);
    }
    for (Outline& dash : dashes) dash = WithoutRepeats(dash, Ends::Open);
    std::erase_if(dashes, [](const Outline& dash) { return dash.size() < 2; });
    return dashes;
}

// Cuts off one corner after another, so n points give n - 2 triangles of indices. A square gives
// (3, 0, 1) and then (3, 1, 2).
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        const float bend = Cross(b - a, c - b);
        if (bend < kTiny) return bend > -kTiny;
        return std::ranges::none_of(left, [&](std::size_t other) {
            const Vec2 p = outline[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        });
    };

    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t i = 0; left.size() >= 3;) {
        // Each cut sends `i` back to 0, so getting here means that none of the remaining corners
        // can be cut off.
        if (i == left.size()) throw std::invalid_argument("the outline crosses itself");
        const std::size_t a = left[(i + left.size() - 1) % left.size()];
        const std::size_t c = left[(i + 1) % left.size()];
        if (isEar(outline[a], outline[left[i]], outline[c])) {
            triangles.push_back({a, left[i], c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace pack
