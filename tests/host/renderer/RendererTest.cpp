/*
 * Draws small scenes into an offscreen window and checks the pixels read back, along with the
 * triangle and draw call counts of the frame. The fixture supplies a white ground, a camera above
 * it and a slanting sun; a test adds nodes, calls Draw, and then looks up colours by a point in
 * the world or on the screen. Those lookups read the pixels stored by the last Draw, so a change
 * to the scene shows only after another one. The later tests compare whole pictures between
 * windows that reuse their last frame and windows that draw everything anew.
 */
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/assets/SpritePage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldSprite.h"
#include "engine/ui/Image.h"
#include "host/renderer/Letterbox.h"
#include "host/renderer/Screenshot.h"
#include "support/Meshes.h"
#include "support/WorldTest.h"

namespace host {
namespace {

using namespace engine;

constexpr int kSide = 64;

/// Square sprites of `kSide` by `kSide` pixels each, top row first, side by side on one page.
std::vector<AssetPtr<Sprite>> SpritesOf(const std::vector<std::vector<glm::u8vec4>>& pixels) {
    // Each picture has padding on both sides within its place, so neighbours on the page don't
    // touch.
    constexpr int kPlace = kSide + 2 * SpritePage::kPadding;
    const auto page = std::make_shared<SpritePage>();
    page->width = kPlace * static_cast<int>(pixels.size());
    page->height = kPlace;
    // The PNG writer hands over its output in pieces through a plain function pointer, so the
    // lambda captures nothing and gets the target string as its first argument.
    const auto append = [](void* png, void* bytes, int count) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), count);
    };

    std::vector<AssetPtr<Sprite>> sprites;
    for (const std::vector<glm::u8vec4>& picturePixels : pixels) {
        // The sprite is added at the end of the round, so sprites.size() is still this picture's
        // index: the first place starts at 0, the second at kPlace.
        auto& picture =
            page->pictures.emplace_back(glm::ivec2(kPlace * sprites.size(), 0), glm::ivec2(kPlace));
        stbi_write_png_to_func(append, &picture.png, kSide, kSide, 4, picturePixels.data(), 0);
        const auto sprite = std::make_shared<Sprite>();
        // The texture coordinates cover only the picture within its padding, so a sprite shows
        // none of the margin.
        const Vec2 from(picture.corner + SpritePage::kPadding), pageSize(page->width, page->height);
        sprite->texture = page;
        sprite->uv = {from / pageSize, (from + Vec2(kSide)) / pageSize};
        sprite->size = Vec2(kSide);
        sprites.push_back(sprite);
    }
    return sprites;
}

/// Square sprites of plain colours, side by side on one page.
std::vector<AssetPtr<Sprite>> SpritesOf(std::initializer_list<glm::u8vec4> colors) {
    std::vector<std::vector<glm::u8vec4>> pixels;
    for (const glm::u8vec4 color : colors) pixels.emplace_back(kSide * kSide, color);
    return SpritesOf(pixels);
}

// The tolerance is the distance over all three channels together: being 3 off in each gives about
// 5.2 and passes, 4 off in each gives about 6.9 and fails.
MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << "which is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::distance(Vec3(arg), Vec3(r, g, b)) < 6;
}

/// White ground seen from above, in a window that is too wide, under a sun that shines towards +x.
class RendererTest : public WorldTest {
protected:
    // The ground casts no shadow, so shadow triangles and dark pixels in a test come from what the
    // test adds. It runs after the members below are built.
    RendererTest() { AddTile({0, 0.1f, 0}, 30).castsShadow = false; }

    // Returns the renderer so that the caller can set its tint or shadow, or reach its node. The
    // place is relative to the parent if there is one.
    MeshRenderer& AddTile(Vec3 place, float scale = 1, Ref<Node> parent = {}) {
        Node& node = Node::Create("Tile", parent);
        node.SetLocalPosition(place);
        node.SetLocalScale(scale);
        auto& renderer = node.Add<MeshRenderer>();
        renderer.mesh = Tile();
        return renderer;
    }

    // Steps the world before drawing and replaces the stored pixels afterwards.
    FrameStats Draw() {
        Step();
        const FrameStats stats = window.Draw();
        pixels = window.Pixels();
        return stats;
    }

    // Takes a point in screen units from the bottom left of the letterboxed picture. Rows are
    // stored from the top, hence the flipped y. A point a little outside the picture lands in the
    // bars, but it must stay within the window, as the index isn't checked.
    glm::ivec3 OnScreen(Vec2 point) const {
        const Letterbox box(kWindow.x, kWindow.y);
        const glm::ivec2 pixel = box.corner + glm::ivec2(point / kScreenSize * Vec2(box.size));
        return pixels[(kWindow.y - 1 - pixel.y) * kWindow.x + pixel.x];
    }
    glm::ivec3 At(Vec3 point) const { return OnScreen(Camera::Main()->WorldToScreen(point)); }

    static inline const glm::ivec2 kWindow{200, 266};
    Node& camera = Build(R"(<node at="0 60 0" turn="90 0 0"><Camera/></node>)");
    // The slant of 45 degrees moves a shadow towards +x by about the height of its caster: a tile
    // at (0, 3, 0) darkens the ground at (3, 0, 0).
    Light& sun = *Build(R"(<node turn="45 90 0"><Light/></node>)").Get<Light>();
    Screenshot window{kWindow};
    std::vector<glm::u8vec4> pixels;
};

TEST_F(RendererTest, OverlappingShadowsDarkenARaisedFloorOnce) {
    MeshRenderer& roof = AddTile({0, 3, 0});
    roof.tint = {1, 0, 0};
    // The child ends up at (-3, 6, 0), so its shadow moves by 6 and falls on (3, 0, 0) as well,
    // right over the roof's. Its scale of -1 turns its triangles' winding round, which must change
    // neither its look nor its shadow.
    MeshRenderer& mirrored = AddTile({-3, 3, 0}, 1, roof.GetNode());
    mirrored.GetNode().SetLocalScale({-1, 1, 1});
    Draw();

    EXPECT_THAT(At({0, 0, 6}), IsAbout(255, 255, 255));
    // The same colour as under a single caster in the next test, so the second shadow adds
    // nothing.
    EXPECT_THAT(At({3, 0, 0}), IsAbout(173, 184, 209));
    EXPECT_THAT(At({0, 3, 0}), IsAbout(255, 0, 0));
    EXPECT_THAT(At({-3, 6, 0}), IsAbout(255, 0, 0)) << "the tint is handed down";
    EXPECT_THAT(OnScreen({-50, 600}), IsAbout(22, 28, 44)) << "the bar beside the picture";
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawnButMayStillCastItsShadow) {
    const FrameStats bare = Draw();
    // In turn: outside the view, shrunk to nothing, inactive, and facing away from the camera.
    // None may add a triangle, not even for a shadow.
    AddTile({100, 1, 0});
    AddTile({0, 1, 0}, 0);
    AddTile({0, 1, 0}).GetNode().SetActive(false);
    AddTile({0, 1, 0}).GetNode().SetEuler({180, 0, 0});
    EXPECT_EQ(Draw().triangles, bare.triangles);

    AddTile({-20, 20, 0});
    // A tile is two triangles, and drawing both it and its shadow would take four. Only the shadow
    // is drawn, moved by 20 from x -20 to the middle of the picture.
    EXPECT_EQ(Draw().triangles, bare.triangles + 2);
    EXPECT_THAT(At({0, 0, 0}), IsAbout(173, 184, 209));
}

TEST_F(RendererTest, SolidsAndShadowsThatStayAsTheyWereAreDrawnTheSameAndLitByTheDevice) {
    MeshRenderer& roof = AddTile({0, 3, 0});
    roof.tint = {0.7f, 0.43f, 0.9f};
    Draw();
    const std::vector<glm::u8vec4> painted = pixels;
    // Runs one frame past the last entry of kSettled and compares exactly, without the tolerance
    // of IsAbout, so that a different way of drawing settled things may not shift a colour even by
    // one.
    for (std::uint32_t frame = 1; frame <= DrawList::kSettled.back() + 1; ++frame) {
        Draw();
        ASSERT_EQ(pixels, painted) << "frame " << frame;
    }

    // Works out the colour of a level surface on the processor with the same Shade function,
    // without lamps. It reads the scene's light when called, so it has to be called after the sun
    // is changed.
    const auto expected = [&](Vec3 color) {
        const Lighting light = Lighting::OfScene();
        const SolidList::Vertex vertex{
            .color = 255.0f * color, .facing = light.FacingOf(kUp), .lamps{0, 0, 0, 1}};
        return glm::ivec3(SolidList::Shade(vertex, {light.ambient, light.sunlight, light.darkness}));
    };
    // Only the sun changes here and the tiles stay as they are, so colours kept from earlier
    // frames would be wrong. At 0.5 the sun becomes (0.5, 0.45, 0.4).
    for (const float dusk : {0.8f, 0.5f}) {
        sun.color = {dusk, 0.9f * dusk, 0.8f * dusk};
        Draw();
        EXPECT_EQ(At({0, 3, 0}), expected({0.7f, 0.43f, 0.9f}));
        const glm::ivec3 ground = expected({1, 1, 1});
        EXPECT_EQ(At({0, 0, 6}), ground);
        const Lighting light = Lighting::OfScene();
        // A shadow scales the colour already on the ground, so the expected shade is the lit
        // ground times the factor.
        const glm::ivec3 shade = glm::round(Vec3(ground) * light.ShadowFactor());
        EXPECT_THAT(At({3, 0, 0}), IsAbout(shade.r, shade.g, shade.b)) << "in the roof's shadow";
    }
}

TEST_F(RendererTest, LampsLightTheGroundOnlyAtNight) {
    Build(R"(<node at="0 4 0"><Light type="Lamp" range="4"/></node>)");
    // By day the single draw call is the ground's; the lamp adds none.
    EXPECT_EQ(Draw().drawCalls, 1);

    sun.color = {0, 0, 0};
    Draw();
    // This spot is 6 to the side of the lamp, beyond its range of 4, so it shows the ambient light
    // alone. The spot right below the lamp must be clearly brighter.
    EXPECT_THAT(At({0, 0, 6}), IsAbout(92, 107, 158));
    EXPECT_GT(At({0, 0, 0}).r, 160);
}

TEST_F(RendererTest, TheInterfaceIsClippedGreyedAndPierced) {
    Node& canvas = Build(R"(<node><Canvas/>
        <node name="Dim" stretch="0"><Image color="#00000080"/></node>
        <node at="0 400" size="200 200"><Clip/><node size="600 100"><Image color="#ff0000"/></node></node>
        <node at="0 -400" size="200 200"><Image color="#ff0000" grey="true"/></node></node>)");
    canvas.At<Image>("Dim").hole = UiHole{{0, 0}, {100, 100}, 100};
    Draw();

    const Vec2 middle = kScreenSize / 2.0f;
    // 80 to the side is within the hole, but (90, 90) is about 127 from its middle and is dimmed,
    // so the hole is round. Black at alpha 128 of 255 leaves white at 127.
    EXPECT_THAT(OnScreen(middle + Vec2(80, 0)), IsAbout(255, 255, 255));
    EXPECT_THAT(OnScreen(middle + Vec2(90, 90)), IsAbout(127, 127, 127));
    // The image reaches 300 to each side, but its parent clips it at 100: at 80 it is red, at 150
    // only the dimmed ground shows.
    EXPECT_THAT(OnScreen(middle + Vec2(80, 400)), IsAbout(255, 0, 0));
    EXPECT_THAT(OnScreen(middle + Vec2(150, 400)), IsAbout(127, 127, 127));
    // Grey takes the brightness of the colour, and pure red counts for about 0.3 of 255.
    EXPECT_THAT(OnScreen(middle + Vec2(0, -400)), IsAbout(77, 77, 77));
}

TEST_F(RendererTest, SpecksBelowACanvasGoOverItInItsUnits) {
    Build(R"(<node><Canvas/>
        <node at="200 300"><ParticleSystem burst="1" size="100" colors="#00ff00"/></node>
        <node stretch="0"><Image color="#000000"/></node></node>)");
    Draw();
    // The speck is 100 wide around x 200 and so ends at 250: 230 is on it, 270 beside it. The
    // black image comes later in the tree, yet must not hide it.
    EXPECT_THAT(OnScreen(kScreenSize / 2.0f + Vec2(230, 300)), IsAbout(0, 255, 0));
    EXPECT_THAT(OnScreen(kScreenSize / 2.0f + Vec2(270, 300)), IsAbout(0, 0, 0));
}

TEST_F(RendererTest, EachPictureOfAPageIsThereFromItsFirstFrameWhoeverDrawsIt) {
    const auto sprites = SpritesOf({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}});
    Node& canvas =
        Build(R"(<node><Canvas/><node name="Icon" at="0 500" size="60 60"><Image/></node></node>)");
    canvas.At<Image>("Icon").sprite = sprites[1];
    Draw();
    // The icon is only about 12 pixels wide for a picture of 64, so it is drawn from a coarse
    // level. The samples near its edges would pick up red or blue if the neighbours on the page
    // bled into it.
    for (const float x : {-26.0f, 0.0f, 26.0f}) {
        EXPECT_THAT(OnScreen(kScreenSize / 2.0f + Vec2(x, 500)), IsAbout(0, 255, 0))
            << "drawn small, at " << x;
    }

    // The page has been drawn already, but only with its middle picture. The other two must show
    // in the very first frame that uses them, here by other kinds of components.
    Build(R"(<node at="0 2 0"><WorldSprite size="3" faceCamera="true"/></node>)").Get<WorldSprite>()->sprite =
        sprites[0];
    Build(R"(<node at="0 2 -8"><ParticleSystem burst="1" size="3"/></node>)").Get<ParticleSystem>()->sprite =
        sprites[2];
    Draw();
    EXPECT_THAT(At({1, 2, 1}), IsAbout(255, 0, 0));
    EXPECT_THAT(At({1, 2, -9}), IsAbout(0, 0, 255));
    // The sprite is 3 wide and ends 1.5 from its middle, so at 2 the ground shows again.
    EXPECT_THAT(At({2, 2, 0}), IsAbout(255, 255, 255));
}

TEST_F(RendererTest, APageDrawnSmallIsDrawnSharpOnceItIsEnlarged) {
    // Columns of one pixel, black and white, which only the page's finest level tells apart.
    std::vector<glm::u8vec4> stripes(kSide * kSide);
    // The side is even, so i % 2 has the same value all the way down a column.
    for (int i = 0; i < kSide * kSide; ++i) stripes[i] = glm::u8vec4(glm::u8vec3(i % 2 * 255), 255);
    Node& canvas = Build(R"(<node><Canvas/><node name="Icon" size="60 60"><Image/></node></node>)");
    canvas.At<Image>("Icon").sprite = SpritesOf({stripes}).front();
    // The difference between the lightest and the darkest red along the middle row of the icon.
    const auto spread = [&] {
        int least = 255;
        int most = 0;
        for (float x = -20; x <= 20; x += 2) {
            least = std::min(least, OnScreen(kScreenSize / 2.0f + Vec2(x, 0)).r);
            most = std::max(most, OnScreen(kScreenSize / 2.0f + Vec2(x, 0)).r);
        }
        return most - least;
    };
    Draw();
    EXPECT_LT(spread(), 30) << "small, the columns blend";

    // The same sprite now covers about 140 pixels, more than two for each column. What was made
    // for the small icon, with over five columns to a pixel, no longer suffices.
    canvas.At("Icon").SetSize({700, 700});
    Draw();
    EXPECT_GT(spread(), 150) << "enlarged, they are told apart";
}

TEST_F(RendererTest, TheSceneIsDrawnOnlyWhereAnOpaqueSheetLeavesItOpen) {
    const FrameStats bare = Draw();
    Build(R"(<node><Canvas/><node at="0 -222" size="726 890"><Image color="#3060a0"/></node></node>)");
    const FrameStats covered = Draw();
    // The sheet covers x 12 to 738 and y 0 to 890, so nothing is open below it. The ground is
    // drawn once for each open rectangle, and the sheet adds its own two triangles.
    EXPECT_EQ(covered.triangles, bare.triangles * 3 + 2)
        << "the ground in each of the three open rectangles, above and beside, and the sheet";

    // Tiles beside the sheet, above it, and behind it. The camera looks straight down, so a level
    // plane lies evenly on the screen.
    const Camera& camera = *Camera::Main();
    const Vec2 middle(camera.WorldToScreen({0, 1, 0}));
    // Two points on the plane y = 1 give the scale for both axes, with its sign, so the division
    // below turns a screen point back into a place on that plane.
    const Vec2 perUnit = Vec2(camera.WorldToScreen({1, 1, 1})) - middle;
    // The strip left of the sheet is only 12 units wide, hence x = 4.
    const Vec2 screens[] = {{4, 300}, {375, 1100}, {375, 300}};
    for (const Vec2 screen : screens) {
        const Vec2 place = (screen - middle) / perUnit;
        MeshRenderer& tile = AddTile({place.x, 1, place.y}, 0.2f);
        tile.tint = {1, 0, 0};
        tile.castsShadow = false;
    }
    EXPECT_EQ(Draw().triangles, covered.triangles + 2 * 2) << "the tile behind it is left out";
    EXPECT_THAT(OnScreen(screens[0]), IsAbout(255, 0, 0));
    EXPECT_THAT(OnScreen(screens[1]), IsAbout(255, 0, 0));
    EXPECT_THAT(OnScreen(screens[2]), IsAbout(0x30, 0x60, 0xa0));
}

/// How many of the pixels of `after` (top row first) differ from `before` outside the rectangles that
/// a frame told it drew, from the bottom left; none told means all.
int ChangedOutside(const std::vector<glm::u8vec4>& before, const std::vector<glm::u8vec4>& after,
                   glm::ivec2 size, const std::vector<PixelRect>& drawn) {
    if (drawn.empty()) return 0;
    int changed = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The pictures' rows run from the top but the rectangles from the bottom. The upper
            // bounds are exclusive.
            const glm::ivec2 pixel(x, size.y - 1 - y);
            const bool inside = std::ranges::any_of(drawn, [&](const PixelRect& rect) {
                return glm::all(glm::greaterThanEqual(pixel, rect.min)) &&
                       glm::all(glm::lessThan(pixel, rect.max));
            });
            const std::size_t at = static_cast<std::size_t>(y) * size.x + x;
            if (!inside && before[at] != after[at]) ++changed;
        }
    }
    return changed;
}

TEST_F(RendererTest, AFrameDrawnOverTheLastKeepsOnlyWhatASheetWouldShowTheSame) {
    // One window draws over its last frame, the other draws everything each time and serves as the
    // reference. Neither is multisampled, as their pictures must match exactly.
    Screenshot kept{kWindow, Multisampling::Never};
    Screenshot whole{kWindow, Multisampling::Never};
    Node& canvas = Build(R"(<node><Canvas/><node name="Sheet" at="0 -222" size="750 890">
        <Image color="#3060a0"/><node name="Mark" at="0 100" size="200 200"><Image color="#ffffff"/></node>
        </node><node at="100 -300"><ParticleSystem burst="1" size="80" lifetime="100" colors="#00ff0080"/>
        </node></node>)");
    MeshRenderer& tile = AddTile({0, 1, -4}, 2);
    tile.tint = {1, 0, 0};
    std::vector<glm::u8vec4> shown;
    // Steps the world once and draws it into both windows, so that both show the same moment.
    // Returns the triangles of the frame drawn over the last, those of the whole frame, and the
    // number of parts the former told.
    const auto drawBoth = [&](const char* what) {
        Step();
        const FrameStats over = kept.Draw(true);
        const FrameStats fresh = whole.Draw();
        EXPECT_EQ(kept.Pixels(), whole.Pixels()) << what;
        EXPECT_TRUE(fresh.drawn.empty()) << what;
        if (!shown.empty()) {
            EXPECT_EQ(ChangedOutside(shown, kept.Pixels(), kWindow, over.drawn), 0)
                << what << ": pixels changed where the frame told it drew nothing";
        }
        // Kept for the next call, which checks that pixels outside the told parts are unchanged.
        shown = kept.Pixels();
        return std::tuple(over.triangles, fresh.triangles, over.drawn.size());
    };
    // A window may be given new pixels when its first frame at a size is shown.
    drawBoth("the first frame");
    drawBoth("the second frame");

    tile.GetNode().SetLocalPosition({2, 1, -5});
    const auto [over, fresh, parts] = drawBoth("the scene moved above the sheet");
    EXPECT_LT(over, fresh) << "the sheet and its picture are not drawn again";
    EXPECT_GT(parts, 0) << "and the frame tells the part it drew";
    tile.GetNode().SetLocalPosition({1, 1, -4});
    drawBoth("again, with the speck over the sheet as it was");
    canvas.At<Image>("Sheet/Mark").color = {0, 1, 0};
    // Index 1 is the count of the whole frame, which a new colour leaves as it was.
    EXPECT_EQ(std::get<1>(drawBoth("a picture on the sheet changed")), fresh);
    canvas.At("Sheet/Mark").SetSize({300, 100});
    drawBoth("it grew");
    // The sheet's top edge goes down from 890 to 812, so the scene must be drawn in a strip that
    // the last frame didn't show.
    canvas.At("Sheet").SetAnchoredPosition({0, -300});
    drawBoth("the sheet moved");
    canvas.At("Sheet").SetActive(false);
    drawBoth("the sheet closed");
}

TEST_F(RendererTest, AFrameIntoAWindowThatDoesNotKeepItsPixelsIsDrawnWhole) {
    Screenshot window{kWindow, Multisampling::Never};
    Screenshot whole{kWindow, Multisampling::Never};
    Build(R"(<node><Canvas/><node at="0 -222" size="750 890"><Image color="#3060a0"/></node></node>)");
    AddTile({0, 1, -4}, 2).tint = {1, 0, 0};
    // Several frames drawn over one another, so that there is a last frame the next one could
    // wrongly build on.
    for (int frame = 0; frame < 3; ++frame) window.Draw(true);

    // What such a window shows before a frame is anything at all: here, one colour everywhere.
    (void)window.Pixels();  // Makes its context and picture current.
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Passing false says that the old pixels can't be relied on. Any part skipped would stay in
    // the colour cleared above and differ from the other window.
    window.Draw(false);
    whole.Draw();
    EXPECT_EQ(window.Pixels(), whole.Pixels());
}

}  // namespace
}  // namespace host
