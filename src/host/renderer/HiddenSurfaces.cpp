#include "host/renderer/HiddenSurfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace host {
namespace {

/// How far a device may place an edge from where it is reckoned here, in pixels: it rounds corners to
/// a 256th of a pixel.
constexpr float kEdgeSpare = 1 / 16.0f;
/// How much nearer a solid must be, beyond what rounding a corner moves the depth, to hide a triangle.
constexpr float kDepthSpare = 1e-5f;
/// What is added to the depth where one of two solids that share an edge draws, for the reckoning of it.
constexpr float kSeamSpare = 1e-6f;
/// A triangle whose bounds have more pixels than this, such as the ground's, neither hides nor is hidden:
/// it hides little and would take long to reckon.
constexpr float kLargest = 4096;
/// Corners further out than this many times the picture's half size may be clipped by a device, which
/// moves them: such triangles neither hide nor are hidden.
constexpr float kFarthest = 4;

/// A triangle in the pixels of the picture, with its depth as the device reckons it from 0 to 1.
struct Placed {
    glm::vec2 least;
    glm::vec2 most;
    /// Each edge as a distance in pixels, greater inside: `edge[i].xy` dotted with a point, plus `z`.
    std::array<glm::vec3, 3> edges;
    glm::vec2 corner;
    float depth;
    glm::vec2 slope;
    /// How far a corner's rounding may move the depth.
    float slack;
    /// The corners in pixels, and depth.
    std::array<glm::vec3, 3> window;

    float DepthAt(glm::vec2 point) const { return depth + glm::dot(slope, point - corner); }
};

/// False for a triangle that a device may clip, or that has no area: it may not be reckoned here.
bool Place(const std::array<engine::Vec4, 3>& clip, glm::ivec2 size, Placed& placed) {
    std::array<glm::vec3, 3> window;
    for (int i = 0; i < 3; ++i) {
        const engine::Vec4& point = clip[i];
        if (!(point.w > 0)) return false;
        const glm::vec3 device = glm::vec3(point) / point.w;
        if (!(std::abs(device.x) <= kFarthest && std::abs(device.y) <= kFarthest &&
              std::abs(device.z) <= 1)) {
            return false;
        }
        window[i] = {(glm::vec2(device) * 0.5f + 0.5f) * glm::vec2(size), device.z * 0.5f + 0.5f};
    }
    const glm::vec2 a(window[0]);
    const glm::vec2 b(window[1]);
    const glm::vec2 c(window[2]);
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 1e-3f)) return false;
    const float turn = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 from(window[i]);
        const glm::vec2 along = glm::vec2(window[(i + 1) % 3]) - from;
        const glm::vec2 normal = turn * glm::vec2(-along.y, along.x) / glm::length(along);
        placed.edges[i] = {normal, -glm::dot(normal, from)};
    }
    placed.least = glm::min(a, glm::min(b, c));
    placed.most = glm::max(a, glm::max(b, c));
    const glm::vec2 extent = placed.most - placed.least;
    if (!(extent.x * extent.y <= kLargest)) return false;
    placed.corner = a;
    placed.depth = window[0].z;
    const float ab = window[1].z - window[0].z;
    const float ac = window[2].z - window[0].z;
    placed.slope = {(ab * (c.y - a.y) - ac * (b.y - a.y)) / area,
                    (ac * (b.x - a.x) - ab * (c.x - a.x)) / area};
    placed.slack = (std::abs(placed.slope.x) + std::abs(placed.slope.y)) / 128;
    placed.window = window;
    return true;
}

/// Calls `visit(x, y, depth)` with each pixel of `rect` whose centre lies inside `placed` by at least
/// `margin` pixels, and the depth there, row by row from the left, until it returns false; false then.
template <class Visit>
bool EachCentre(const Placed& placed, const PixelRect& rect, std::array<float, 3> margins, Visit&& visit) {
    const int bottom = std::max(rect.min.y, static_cast<int>(std::ceil(placed.least.y - 0.5f - kEdgeSpare)));
    const int top = std::min(rect.max.y - 1, static_cast<int>(std::floor(placed.most.y - 0.5f + kEdgeSpare)));
    const float leftmost = std::max(static_cast<float>(rect.min.x), std::floor(placed.least.x - 1));
    const float rightmost = std::min(static_cast<float>(rect.max.x - 1), std::ceil(placed.most.x + 1));
    for (int y = bottom; y <= top; ++y) {
        const float row = y + 0.5f;
        // The centres x + 0.5 that each edge leaves inside.
        float from = leftmost;
        float to = rightmost;
        for (int i = 0; i < 3; ++i) {
            const glm::vec3& edge = placed.edges[i];
            const float rest = margins[i] - edge.y * row - edge.z;
            if (edge.x > 0) {
                from = std::max(from, std::ceil(rest / edge.x - 0.5f));
            } else if (edge.x < 0) {
                to = std::min(to, std::floor(rest / edge.x - 0.5f));
            } else if (rest > 0) {
                to = from - 1;
            }
        }
        if (to < from) continue;
        const int first = static_cast<int>(from);
        const int last = static_cast<int>(to);
        const float start = placed.DepthAt({first + 0.5f, row});
        for (int x = first; x <= last; ++x) {
            if (!visit(x, y, start + placed.slope.x * static_cast<float>(x - first))) return false;
        }
    }
    return true;
}

}  // namespace

NearestSolids::NearestSolids(glm::ivec2 size, std::span<const PixelRect> rects) : size(size), rects(rects) {
    std::size_t pixels = 0;
    for (const PixelRect& rect : rects) {
        starts.push_back(pixels);
        pixels += static_cast<std::size_t>(rect.max.x - rect.min.x) * (rect.max.y - rect.min.y);
    }
    nearest.assign(pixels, std::numeric_limits<float>::max());
}

void NearestSolids::Add(Corners corners, std::span<const std::uint32_t> kept,
                        std::span<const std::size_t> ends) {
    std::vector<Placed> solids;
    std::vector<bool> placedOk;
    for (std::size_t i = 0, from = 0; i < rects.size() && i < ends.size(); from = ends[i++]) {
        solids.clear();
        placedOk.clear();
        for (std::size_t first = from; first + 3 <= ends[i]; first += 3) {
            Placed placed{};
            placedOk.push_back(Place(
                {corners[kept[first]], corners[kept[first + 1]], corners[kept[first + 2]]}, size, placed));
            solids.push_back(placed);
        }
        // Two solids on either side of an edge that they share draw each centre along it with one or the
        // other, whichever the device's rounding gives it to: there the farther of the two is sure.
        struct Across {
            std::size_t other = 0;
            int edge = -1;  ///< Its side of the edge, or none.
        };
        std::vector<std::array<Across, 3>> across(solids.size());
        {
            using Corner = std::array<float, 4>;
            const auto corner = [&](std::size_t triangle, int k) {
                const engine::Vec4 point = corners[kept[from + 3 * triangle + k % 3]];
                return Corner{point.x, point.y, point.z, point.w};
            };
            // Each edge by its ends, in order, and whose side it is.
            struct Side {
                std::pair<Corner, Corner> ends;
                std::size_t triangle;
                int edge;
            };
            std::vector<Side> sides;
            for (std::size_t t = 0; t < solids.size(); ++t) {
                if (!placedOk[t]) continue;
                for (int k = 0; k < 3; ++k) {
                    Corner a = corner(t, k);
                    Corner b = corner(t, k + 1);
                    if (b < a) std::swap(a, b);
                    sides.push_back({{a, b}, t, k});
                }
            }
            std::sort(sides.begin(), sides.end(),
                      [](const Side& a, const Side& b) { return a.ends < b.ends; });
            const auto inside = [](const Placed& placed, int edge, glm::vec3 point) {
                return glm::dot(glm::vec2(placed.edges[edge]), glm::vec2(point)) + placed.edges[edge].z;
            };
            for (std::size_t first = 0, last = 0; first < sides.size(); first = last) {
                while (last < sides.size() && sides[last].ends == sides[first].ends) ++last;
                if (last - first != 2) continue;
                const auto [t, k] = std::pair(sides[first].triangle, sides[first].edge);
                const auto [u, l] = std::pair(sides[first + 1].triangle, sides[first + 1].edge);
                const Placed& one = solids[t];
                const Placed& two = solids[u];
                if (!(inside(one, k, two.window[(l + 2) % 3]) < -kEdgeSpare &&
                      inside(two, l, one.window[(k + 2) % 3]) < -kEdgeSpare)) {
                    continue;
                }
                across[t][k] = {u, l};
                across[u][l] = {t, k};
            }
        }
        for (std::size_t t = 0; t < solids.size(); ++t) {
            if (!placedOk[t]) continue;
            const Placed& placed = solids[t];
            std::array<float, 3> margins{kEdgeSpare, kEdgeSpare, kEdgeSpare};
            for (int k = 0; k < 3; ++k) {
                if (across[t][k].edge >= 0) margins[k] = -kEdgeSpare;
            }
            EachCentre(placed, rects[i], margins, [&](int x, int y, float depth) {
                const glm::vec2 centre(x + 0.5f, y + 0.5f);
                float most = depth + placed.slack;
                for (int k = 0; k < 3; ++k) {
                    const Across& seam = across[t][k];
                    if (seam.edge < 0) continue;
                    const glm::vec3& edge = placed.edges[k];
                    if (glm::dot(glm::vec2(edge), centre) + edge.z >= kEdgeSpare) continue;
                    // Drawn by the other, if not by this one: within its other edges.
                    const Placed& other = solids[seam.other];
                    for (int m = 0; m < 3; ++m) {
                        const glm::vec3& side = other.edges[m];
                        if (m != seam.edge && !(glm::dot(glm::vec2(side), centre) + side.z >= kEdgeSpare)) {
                            return true;
                        }
                    }
                    most = std::max(most, other.DepthAt(centre) + other.slack) + kSeamSpare;
                }
                float& nearer = Nearest(i, x, y);
                nearer = std::min(nearer, most);
                return true;
            });
        }
    }
}

void NearestSolids::LeaveOutHidden(Corners corners, std::vector<std::uint32_t>& kept,
                                   std::vector<std::size_t>& ends) const {
    std::size_t to = 0;
    for (std::size_t i = 0, from = 0; i < ends.size(); ++i) {
        const std::size_t end = ends[i];
        for (std::size_t first = from; first + 3 <= end; first += 3) {
            const std::array<std::uint32_t, 3> triangle{kept[first], kept[first + 1], kept[first + 2]};
            Placed placed;
            const bool hidden =
                i < rects.size() &&
                Place({corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]}, size, placed) &&
                EachCentre(placed, rects[i], {-kEdgeSpare, -kEdgeSpare, -kEdgeSpare},
                           [&](int x, int y, float depth) {
                               return depth - placed.slack > Nearest(i, x, y) + kDepthSpare;
                           });
            if (hidden) continue;
            std::copy(triangle.begin(), triangle.end(), kept.begin() + to);
            to += 3;
        }
        from = end;
        ends[i] = to;
    }
    kept.resize(to);
}

}  // namespace host
