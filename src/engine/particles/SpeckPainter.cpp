/*
 * Gives each speck a flat frame in clip space and fills it with the system's sprite or with the
 * bands of its shape. Specks whose frame lies beyond the sides of the view are passed over.
 * Sprites go to the list one by one, while the shapes of the whole system are gathered and added
 * together at the end.
 */
#include "engine/particles/SpeckPainter.h"

#include <glm/gtc/constants.hpp>
#include <span>

namespace engine {
namespace {

/// One layer of a shape: a ring, or a disc when it has no inner radius. A speck's own radius is 1.
struct Band {
    int sides = 12;
    float outer = 1;
    float inner = 0;
    float outerOpacity = 1;
    float innerOpacity = 1;
    float shade = 1;  ///< Below 1 darker, above 1 lighter, up to white at 2.
    float dent = 0;   ///< How far every second corner is drawn in.
    Vec2 center{0};
};

// The bands of a shape are added in the order given here, so a later one is blended over those
// before it.
constexpr Band kDisc[] = {{}};
constexpr Band kPuff[] = {{.sides = 10, .shade = 0.88f},
                          {.sides = 10, .outer = 0.76f, .center{-0.12f, 0.16f}}};
constexpr Band kGlow[] = {{.outerOpacity = 0}};
constexpr Band kBubble[] = {{.outer = 0.84f, .outerOpacity = 0.55f, .innerOpacity = 0.2f},
                            {.inner = 0.84f, .shade = 1.5f},
                            {.sides = 6, .outer = 0.2f, .shade = 2, .center{-0.35f, 0.35f}}};
constexpr Band kRing[] = {{.sides = 28, .inner = 0.84f}};
// Every second of the 8 corners is drawn in to 0.36, which leaves four points.
constexpr Band kStar[] = {{.sides = 8, .dent = 0.64f}, {.sides = 4, .outer = 0.3f, .shade = 1.8f}};
constexpr Band kSquare[] = {{.sides = 4}};
constexpr Band kCoin[] = {{.shade = 0.8f}, {.outer = 0.76f}, {.sides = 4, .outer = 0.4f, .shade = 1.5f}};

/// In the order of `SpeckShape`.
constexpr std::span<const Band> kShapes[] = {kDisc, kPuff,   kGlow,   kBubble, kRing,
                                             kStar, kSquare, kSquare, kCoin};

/// From the speck's own plane to clip space.
Mat4 Frame(const ParticleSystem& system, const Speck& speck, const View& view) {
    // A flat system's specks lie level in the world; the others face the view.
    const Vec3 right = system.flat ? kRight : view.right;
    const Vec3 up = system.flat ? kForward : view.up;
    float angle = speck.angle;
    Vec2 half(speck.size / 2);
    if (system.shape == SpeckShape::Streak) {
        // Lies along the velocity as seen in the plane, so the drawn angle is not used.
        angle = std::atan2(glm::dot(speck.velocity, up), glm::dot(speck.velocity, right));
        half.y *= 0.22f;
    } else if (system.shape == SpeckShape::Confetti) {
        // The height shrinks to nothing and turns over as the angle grows, which looks like
        // tumbling.
        half.y *= 0.7f * std::cos(2 * angle);
    } else if (system.shape == SpeckShape::Coin) {
        // Here the angle turns the coin about its upright axis: it narrows to a fifth at the
        // least, and taking the angle out keeps it from tilting as well.
        half.x *= std::max(std::abs(std::cos(std::exchange(angle, 0.0f))), 0.2f);
    }
    const Vec3 x = right * std::cos(angle) + up * std::sin(angle);
    const Vec3 y = up * std::cos(angle) - right * std::sin(angle);
    return view.toClip * Mat4(Vec4(x * half.x, 0), Vec4(y * half.y, 0), Vec4(0), Vec4(speck.position, 1));
}

bool MayBeSeen(const Mat4& frame) {
    // The furthest that a point of the square from -1 to 1 can lie from the middle, for each part.
    // Adding the reach of w as well makes the test generous for a tilted frame.
    const Vec4 reach = glm::abs(frame[0]) + glm::abs(frame[1]);
    const float limit = frame[3].w + reach.w;
    return std::abs(frame[3].x) - reach.x < limit && std::abs(frame[3].y) - reach.y < limit;
}

void AddBand(const Band& band, const Mat4& frame, Color color, TriangleList& output) {
    // The distance from 1 is the share mixed in: 0.8 takes a fifth of black, 1.5 half of white.
    const Color shaded = Mix(color, band.shade < 1 ? Color{0, 0, 0} : Color{}, std::abs(band.shade - 1));
    const auto add = [&](Vec2 offset, float opacity) {
        output.vertices.push_back(
            {frame * Vec4(band.center + offset, 0, 1), ToBytes(shaded.WithAlpha(color.a * opacity))});
    };
    // Outer and inner corners take turns.
    const auto first = static_cast<std::uint32_t>(output.vertices.size());
    for (int i = 0; i < band.sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(band.sides);
        const Vec2 out(std::cos(angle), std::sin(angle));
        add(out * band.outer * (i % 2 == 1 ? 1 - band.dent : 1), band.outerOpacity);
        add(out * band.inner, band.innerOpacity);
        const std::uint32_t here = first + 2 * i;
        // The remainder joins the last corner to the first: with 12 sides, corner 11 goes on to
        // corner 0.
        const std::uint32_t next = first + 2 * ((i + 1) % band.sides);
        output.indices.insert(output.indices.end(), {here, next, here + 1});
        // Without an inner radius the inner corners all lie in the middle, and this second
        // triangle would have no area.
        if (band.inner > 0) output.indices.insert(output.indices.end(), {next, next + 1, here + 1});
    }
}

}  // namespace

void PaintSpecks(const ParticleSystem& system, const View& view, BlendedList& list) {
    TriangleList shapes;
    for (const Speck& speck : system.Specks()) {
        const Mat4 frame = Frame(system, speck, view);
        if (!MayBeSeen(frame)) continue;
        if (const auto& sprite = system.sprite) {
            // Half the height becomes 1 and the width keeps its proportion: a sprite of 200 by 100
            // reaches 2 to each side and 1 up and down.
            const Vec2 half = sprite->size / sprite->size.y;
            list.AddQuad(frame, {-half, half}, sprite->uv, sprite->texture, {.color = ToBytes(speck.color)});
        } else {
            for (const Band& band : kShapes[static_cast<int>(system.shape)])
                AddBand(band, frame, speck.color, shapes);
        }
    }
    list.AddPlain(shapes);
}

}  // namespace engine
