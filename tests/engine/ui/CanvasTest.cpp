/*
 * Builds small canvases from markup and checks which node a point hits, what counts as visible and
 * which triangles, runs and clips Canvas::Draw puts into a batch. HitAt and Drawn measure from the
 * middle of the screen, as the at attribute does for these nodes, so expected numbers can be
 * compared with the markup directly. The screen is 750 by 1334 units. Nothing here reads pixels,
 * which is why a texture without any will do.
 */
#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

struct BlankPage : Texture {
    std::vector<std::uint8_t> Pixels() const override { return {}; }
};

// Decides by the place on the screen and not on the node, so mirroring or scaling the node leaves
// the border where it is. The exact middle is refused.
struct LeftHalfOnly : Component, HitFilter {
    bool TakesPointerAt(Vec2 screen) const override { return screen.x < kScreenSize.x / 2; }
};

class CanvasTest : public UiTest {
protected:
    // An empty string stands for no hit, so a node that a test expects to find needs a name.
    static std::string HitAt(Vec2 fromCenter) {
        const Ref<Node> hit = Canvas::HitTest(kScreenSize * 0.5f + fromCenter);
        return hit ? hit->name : "";
    }

    // The sprites of one test share a page, which lets their pictures go into one run. A border of
    // 15 leaves a middle of 10 out of the 40 units.
    AssetPtr<Sprite> MakeSprite(float border) const {
        const auto sprite = std::make_shared<Sprite>();
        sprite->texture = page;
        sprite->uv = {Vec2(0), Vec2(1)};
        sprite->size = Vec2(40);
        sprite->border = Vec4(border);
        return sprite;
    }

    static UiBatch Draw() {
        UiBatch batch;
        Canvas::Draw(batch);
        return batch;
    }

    /// The area that is drawn, and its centre of mass from the middle of the screen.
    static std::pair<float, Vec2> Drawn() {
        const UiBatch batch = Draw();
        float area = 0;
        Vec2 moment{0};
        // A triangle's area is half the determinant of two of its edges, made positive so that the
        // winding does not matter. Its centre counts in proportion to that area. Triangles that
        // overlap are counted twice.
        for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
            const auto corner = [&](int k) { return batch.vertices[batch.indices[i + k]].position; };
            const float part =
                std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
            area += part;
            moment += ((corner(0) + corner(1) + corner(2)) / 3.0f - kScreenSize * 0.5f) * part;
        }
        // With nothing drawn the moment is still zero and is returned as it is, which avoids
        // dividing by zero; the fill of 0 relies on this.
        return {area, area > 0 ? moment / area : moment};
    }

    AssetPtr<Texture> page = std::make_shared<BlankPage>();
};

TEST_F(CanvasTest, HitsTheTopmostGraphicThatTakesIt) {
    Add(R"(<node name="Back" size="600 600"><Image/></node>)");
    Node& front = Add(R"(<node name="Front" size="200 200"><Image/><CanvasGroup alpha="0"/></node>)");
    Add(R"(<node name="Label" size="600 600"><Text text="Hello"/></node>)");
    // Neither a transparent colour nor a faded group stops a graphic from taking hits. The label
    // lies on top of both images but is text and lets the pointer through.
    front.Get<Image>()->color.a = 0;
    EXPECT_EQ(HitAt({50, 0}), "Front");
    EXPECT_EQ(HitAt({150, 0}), "Back");
    EXPECT_EQ(HitAt({350, 0}), "");

    front.Add<LeftHalfOnly>();
    EXPECT_EQ(HitAt({50, 0}), "Back");
    // Mirrored and doubled, the front reaches from -200 to 200, so -150 hits it only because of
    // the scale. The z scale of 0 must not spoil the test of a flat widget.
    front.SetLocalScale({-2, 1, 0});
    EXPECT_EQ(HitAt({-150, 0}), "Front");
    front.SetLocalScale(0);
    EXPECT_EQ(HitAt({0, 0}), "Back");
    front.SetLocalScale(1);
    // The point is in the left half, which the filter accepts, so only the group can be what
    // refuses it.
    front.Get<CanvasGroup>()->takesHits = false;
    EXPECT_EQ(HitAt({-50, 0}), "Back");
}

TEST_F(CanvasTest, CanvasesShareOneSpaceInSceneOrder) {
    Add(R"(<node name="Window" at="150 0" size="100 100"><Image/></node>)");
    Node& other =
        Build(R"(<node name="3DCanvas"><Canvas/><node name="Bubble" size="50 50"><Image/></node></node>)");
    // Set in world units, while the window was placed in canvas units; both end up under the point
    // 150 right of the middle, where the order of the canvases decides.
    other.At("Bubble").SetPosition({1, 0, 0});
    EXPECT_EQ(HitAt({150, 0}), "Bubble");
    other.SetAsFirstSibling();
    EXPECT_EQ(HitAt({150, 0}), "Window");
}

TEST_F(CanvasTest, WhatIsClippedFadedOrOffScreenIsNeitherVisibleNorDrawn) {
    // The window ends at x 100. Half spans 50 to 150 and keeps 50 units, while Beyond starts at
    // 150 and keeps none. Away has its lower edge at 850, above the screen's top at 667.
    Node& window = Add(R"(<node name="Window" size="200 200"><Clip/>
        <node name="Half" at="100 0" size="100 100"><Image/></node>
        <node name="Beyond" at="200 0" size="100 100"><Image/></node></node>)");
    Add(R"(<node name="Faded" size="100 100"><Image/><CanvasGroup alpha="0"/></node>)");
    Add(R"(<node name="Away" at="0 900" size="100 100"><Image/></node>)");

    EXPECT_NEAR(VisibleRect(window.At("Half"))->Size().x, 50, 0.01);
    EXPECT_EQ(HitAt({75, 0}), "Half");
    EXPECT_EQ(HitAt({125, 0}), "");
    for (const char* path : {"Window/Beyond", "Faded", "Away"})
        EXPECT_FALSE(IsVisible(canvas.At(path))) << path;
    const UiBatch batch = Draw();
    // Only Half is left: a single quad of four corners, with the window's rectangle as the clip of
    // its run.
    ASSERT_EQ(batch.runs.size(), 1u);
    EXPECT_EQ(batch.vertices.size(), 4u);
    EXPECT_EQ(batch.runs[0].clip, Canvas::ScreenRect(window));
}

TEST_F(CanvasTest, FillsCoverTheRightPartWithAndWithoutBorders) {
    Image& image = *Add(R"(<node size="100 100"><Image/></node>)").Get<Image>();
    // The middle is the centroid of the filled part of a 100 by 100 square. A tenth from the left
    // spans -50 to -40, centre -45. Three quarters clockwise lack the upper left quarter, whose
    // centre (-25, 25) pushes the rest to (8.33, -8.33).
    const struct {
        Fill fill;
        float amount;
        Vec2 middle;
    } cases[] = {
        {Fill::FromLeft, 0.1f, {-45, 0}},      {Fill::FromRight, 0.5f, {25, 0}},
        {Fill::FromBottom, 0.5f, {0, -25}},    {Fill::FromTop, 0.2f, {0, 40}},
        {Fill::Clockwise, 0.25f, {25, 25}},    {Fill::Clockwise, 0.75f, {8.33f, -8.33f}},
        {Fill::Anticlockwise, 0.5f, {-25, 0}}, {Fill::Clockwise, 0, {0, 0}},
    };
    // With a border the image is cut into cells, yet the filled area and its centre must come out
    // the same.
    for (const float border : {0.0f, 15.0f}) {
        for (const auto& [fill, amount, middle] : cases) {
            SCOPED_TRACE(fmt::format("fill {} of {}, border {}", static_cast<int>(fill), amount, border));
            image.sprite = MakeSprite(border);
            image.fill = fill;
            image.fillAmount = amount;
            const auto [area, center] = Drawn();
            EXPECT_NEAR(area, 10000 * amount, 1);
            EXPECT_LT(glm::distance(center, middle), 0.1f);
        }
    }
}

TEST_F(CanvasTest, PicturesPlainColourAndTextShareARunUntilAHole) {
    LoadFonts();
    for (int i = 0; i < 3; ++i) {
        Add(R"(<node size="200 100"><Image/></node>)").Get<Image>()->sprite = MakeSprite(10);
        // Plain colour as large as a cover would be drawn on its own, without blending.
        Add(R"(<node size="150 100"><Image grey="true"/></node>)");
        Add(R"(<node size="200 100"><Text text="Go 出发" outline="2"/></node>)");
    }
    // A hole of no size counts as none, so the mask still joins the run of the widgets before it.
    Image& mask = *Add(R"(<node size="750 1334"><Image color="#00000080"/></node>)").Get<Image>();
    mask.hole = UiHole{{100, 0}, Vec2(0), 0};
    EXPECT_EQ(Draw().runs.size(), 1u);

    mask.hole = UiHole{{100, 0}, Vec2(40), 40};
    const UiBatch batch = Draw();
    ASSERT_EQ(batch.runs.size(), 2u);
    // Run holes are in screen units from the corner: 750 / 2 + 100 = 475.
    EXPECT_NEAR(batch.runs[1].hole->center.x, 475, 0.01);
    EXPECT_NEAR(batch.runs[1].hole->radius, 40, 0.01);
}

TEST_F(CanvasTest, WidgetTweensStartFromTheValueOfTheirFirstFrameAndEndWithTheirWidget) {
    Node& node = Add(R"(<node><Image/><CanvasGroup/></node>)");
    Image& image = *node.Get<Image>();
    TweenColor(image, {1, 0, 0}, 1).SetEase(Ease::Linear);
    TweenAlpha(image, 0.25f, 0.2f).SetDelay(1.1f);
    TweenFill(image, 0.6f, 1).SetEase(Ease::Linear);
    TweenAlpha(*node.Get<CanvasGroup>(), 0, 1).SetEase(Ease::Linear);
    // Set after the tweens were made but before their first frame, so these are the starting
    // values: fill goes from 0.2 to 0.6 and is at 0.4 halfway.
    image.color = {0, 0, 1};
    image.fillAmount = 0.2f;

    Run(0.5f);
    EXPECT_NEAR(image.color.r, 0.5, 1e-3);
    EXPECT_NEAR(image.fillAmount, 0.4, 1e-3);
    EXPECT_NEAR(node.Get<CanvasGroup>()->alpha, 0.5, 1e-3);

    // Ends the group's tween alone. The image's tweens run on to 1.5 s, past the delayed alpha,
    // which starts after the colour tween has ended and finishes at 1.3 s.
    node.Get<CanvasGroup>()->Remove();
    Run(1);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(image.fillAmount, 0.6f);
}

}  // namespace
}  // namespace engine
