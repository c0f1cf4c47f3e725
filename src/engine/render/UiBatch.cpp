/*
 * Cuts down a batch of interface triangles while keeping how it looks. `LeaveOutCovered` rewrites
 * the batch in place, dropping or cutting what later covers hide; `MergedRuns` leaves the batch
 * alone and gathers runs of one kind into fewer, with indices of their own. Both rest on the order
 * of the indices being the order of painting, and a cover's `firstIndex` tells where in that order
 * it stands.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// Pieces of a rectangle that are worth no more than this are drawn whole.
constexpr std::size_t kMostPieces = 8;
/// In screen units. What lies this far inside a cover has no pixel on its edge.
constexpr float kInside = 1;

bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

// Rectangles that only touch do not overlap: 0 to 10 and 10 to 20 share an empty span from 10 to
// 10.
bool Overlaps(const Rect& a, const Rect& b) {
    return !IsEmpty({glm::max(a.min, b.min), glm::min(a.max, b.max)});
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x + kInside && inner.min.y >= outer.min.y + kInside &&
           inner.max.x <= outer.max.x - kInside && inner.max.y <= outer.max.y - kInside;
}

Rect BoundsOf(std::span<const UiVertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const UiVertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

/// The pieces of `rect` around `cover`: the bands below and above, then the strips beside.
void Subtract(const Rect& rect, const Rect& cover, std::vector<Rect>& pieces) {
    const Rect common{glm::max(rect.min, cover.min), glm::min(rect.max, cover.max)};
    if (IsEmpty(common)) {
        pieces.push_back(rect);
        return;
    }
    // The pieces never overlap, so a translucent colour is not painted twice. A cover from (4, 4)
    // to (6, 6) in a rectangle from (0, 0) to (10, 10) leaves two bands 10 wide and 4 high, and
    // two strips 4 wide and 2 high.
    for (const Rect& piece :
         {Rect{rect.min, {rect.max.x, common.min.y}}, Rect{{rect.min.x, common.max.y}, rect.max},
          Rect{{rect.min.x, common.min.y}, {common.min.x, common.max.y}},
          Rect{{common.max.x, common.min.y}, {rect.max.x, common.max.y}}}) {
        if (!IsEmpty(piece)) pieces.push_back(piece);
    }
}

/// Whether the six indices from `at` are the two triangles of a quadrilateral as `Painter` adds it, and
/// that an upright rectangle of one plain colour.
bool IsPlainRectangle(const UiBatch& batch, std::size_t at, std::size_t end) {
    if (at + 6 > end) return false;
    const std::uint32_t first = batch.indices[at];
    const std::uint32_t expected[] = {first, first + 1, first + 2, first, first + 2, first + 3};
    if (!std::equal(std::begin(expected), std::end(expected), batch.indices.begin() + at)) return false;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const UiVertex& corner = batch.vertices[first + i];
        const UiVertex& next = batch.vertices[first + (i + 1) % 4];
        const Vec2 side = next.position - corner.position;
        // Each side must run along an axis. The pieces copy the look of the first corner, so
        // whatever varies across the shape rules it out, as do glyphs and a `uv.x` of 0 or more.
        if ((side.x != 0 && side.y != 0) || corner.uv.x >= 0 || corner.shading == UiShading::Glyph ||
            corner.color != next.color) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The covers must be sorted by `firstIndex`, since `nextCover` only moves forward. Vertices are
// only added, so indices that are copied stay right.
void LeaveOutCovered(UiBatch& batch) {
    if (batch.covers.empty()) return;
    std::vector<std::uint32_t> indices;
    indices.reserve(batch.indices.size());
    std::vector<UiRun> runs;
    auto nextCover = batch.covers.begin();
    // The covers painted after the triangle at hand.
    const auto later = [&] { return std::span(nextCover, batch.covers.end()); };

    for (const UiRun& run : batch.runs) {
        UiRun& kept = runs.emplace_back(run);
        kept.firstIndex = static_cast<std::uint32_t>(indices.size());
        const std::size_t end = run.firstIndex + run.indexCount;
        for (std::size_t at = run.firstIndex; at < end;) {
            // A cover that starts at or before this triangle cannot hide it. Its place is moved to
            // the new indices at this moment, when they hold just what was kept before it.
            while (nextCover != batch.covers.end() && nextCover->firstIndex <= at) {
                (nextCover++)->firstIndex = static_cast<std::uint32_t>(indices.size());
            }
            const bool rectangle = IsPlainRectangle(batch, at, end);
            const std::size_t count = rectangle ? 6 : 3;
            // For a rectangle these are its first, second and fourth corners, which are enough to
            // span it.
            const Rect bounds =
                BoundsOf(std::array{batch.vertices[batch.indices[at]], batch.vertices[batch.indices[at + 1]],
                                    batch.vertices[batch.indices[at + count - 1]]});
            const bool hidden = std::ranges::any_of(
                later(), [&](const UiCover& cover) { return IsWithin(bounds, cover.rect); });
            std::vector<Rect> pieces{bounds};
            if (rectangle && !hidden) {
                for (const UiCover& cover : later()) {
                    std::vector<Rect> left;
                    for (const Rect& piece : pieces) Subtract(piece, cover.rect, left);
                    // When a cover would leave more than `kMostPieces`, it is passed over and the
                    // former pieces stay. That draws more than is needed but loses nothing, and
                    // later covers are still tried.
                    if (left.size() <= kMostPieces) pieces = std::move(left);
                }
            }
            if (hidden) {
                // Nothing of it is drawn.
            } else if (pieces.size() == 1 && pieces.front() == bounds) {
                indices.insert(indices.end(), batch.indices.begin() + at, batch.indices.begin() + at + count);
            } else {
                // A copy, because adding vertices below may move the array that a reference would
                // point into.
                const UiVertex look = batch.vertices[batch.indices[at]];
                for (const Rect& piece : pieces) {
                    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
                    // The corners go round in the order that `IsPlainRectangle` expects, so a
                    // piece can be cut again by another call.
                    for (const Vec2 corner : {piece.min, Vec2(piece.max.x, piece.min.y), piece.max,
                                              Vec2(piece.min.x, piece.max.y)}) {
                        batch.vertices.push_back(look);
                        batch.vertices.back().position = corner;
                    }
                    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
                }
            }
            at += count;
        }
        kept.indexCount = static_cast<std::uint32_t>(indices.size()) - kept.firstIndex;
        if (kept.indexCount == 0) runs.pop_back();
    }
    for (; nextCover != batch.covers.end(); ++nextCover) {
        nextCover->firstIndex = static_cast<std::uint32_t>(indices.size());
    }
    // Only now, as the loop reads the old indices to the end.
    batch.indices = std::move(indices);
    batch.runs = std::move(runs);
}

// The runs returned count into `indices`, whose former content is lost, and share the batch's
// vertices.
std::vector<UiRun> MergedRuns(const UiBatch& batch, std::vector<std::uint32_t>& indices) {
    struct Group {
        const UiRun* kind;
        Rect bounds;
        std::vector<const UiRun*> parts;
    };
    const auto sameKind = [](const UiRun& a, const UiRun& b) {
        return a.picture == b.picture && a.glyphs == b.glyphs && a.clip == b.clip && a.hole == b.hole &&
               a.opaque == b.opaque;
    };
    std::vector<Group> groups;
    for (const UiRun& run : batch.runs) {
        if (run.indexCount == 0) continue;
        Rect bounds{batch.vertices[batch.indices[run.firstIndex]].position,
                    batch.vertices[batch.indices[run.firstIndex]].position};
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
            const Vec2 corner = batch.vertices[batch.indices[i]].position;
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
        }
        if (run.clip) bounds = {glm::max(bounds.min, run.clip->min), glm::min(bounds.max, run.clip->max)};
        // Runs that only touch may share the pixels on their common edge.
        bounds = {bounds.min - kInside, bounds.max + kInside};

        // The latest group of its kind that it can join, passing only groups that it does not overlap.
        auto joined = groups.end();
        // Joining a group paints the run before all groups passed on the way, which shows no
        // difference only if none overlaps it. Of runs A, B, A, the last joins the first when it
        // is clear of B, and otherwise starts a third group. Kind is tested before overlap,
        // because a run goes behind the parts of its own group anyway.
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (sameKind(*group->kind, run)) {
                joined = std::prev(group.base());
                break;
            }
            if (Overlaps(group->bounds, bounds)) break;
        }
        if (joined == groups.end()) {
            groups.push_back({&run, bounds, {&run}});
        } else {
            // The bounds span all parts and the gaps between them, so a later run may be kept from
            // passing needlessly, but never passes wrongly.
            joined->bounds = {glm::min(joined->bounds.min, bounds.min),
                              glm::max(joined->bounds.max, bounds.max)};
            joined->parts.push_back(&run);
        }
    }

    indices.clear();
    std::vector<UiRun> runs;
    for (const Group& group : groups) {
        UiRun& merged = runs.emplace_back(*group.kind);
        merged.firstIndex = static_cast<std::uint32_t>(indices.size());
        for (const UiRun* part : group.parts) {
            indices.insert(indices.end(), batch.indices.begin() + part->firstIndex,
                           batch.indices.begin() + part->firstIndex + part->indexCount);
        }
        merged.indexCount = static_cast<std::uint32_t>(indices.size()) - merged.firstIndex;
    }
    return runs;
}

}  // namespace engine
