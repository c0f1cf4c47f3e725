#include "engine/ui/Text.h"

#include "engine/text/DistanceField.h"
#include "engine/text/RichText.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

TEST(RichText, TagsNestAndAnythingElseIsShown) {
    const auto characters = ReadRichText("<color='#ff0000'>a<b><color=black>车</color>c</b></color>d");
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].code, U'车');
    EXPECT_EQ(characters[1].color, Color::Hex(0));
    EXPECT_EQ(characters[2].color, Color::Hex(0xff0000));
    EXPECT_TRUE(characters[2].bold && !characters[3].bold && !characters[3].color);

    // A lone angle bracket, the unknown i tag and the unfinished b tag stay visible, while the
    // stray closing color tag vanishes.
    EXPECT_EQ(WithoutTags("1 < 2 <b>and</b> <i>3</color> <b"), "1 < 2 and <i>3 <b");
    // The two bytes begin a three-byte UTF-8 character that never ends, so they become the
    // replacement character.
    EXPECT_EQ(ReadRichText("a\xe8\xbd").back().code, 0xfffdu);
}

class TextTest : public UiTest {
protected:
    Text& text = *Add(R"(<node size="200 40"><Text fontSize="20"/></node>)").Get<Text>();
};

TEST_F(TextTest, IsMeasuredAsSoonAsTheFontsAreThere) {
    text.text = "修理汽车";
    EXPECT_EQ(text.PreferredWidth(), 0);
    LoadFonts();
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 80);

    text.text = "Wash and wax";
    text.GetNode().SetSize({text.PreferredWidth(), 40});
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 24);
    // The node is exactly as wide as the regular text, so the wider bold letters need a second
    // line: 2 * 24 = 48.
    text.bold = true;
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);

    EXPECT_TRUE(FontSet::Current()->HasGlyph(U'車'));
    EXPECT_FALSE(FontSet::Current()->HasGlyph(U'🚗'));
}

TEST_F(TextTest, WrapsByTheRulesOfBothLanguages) {
    LoadFonts();
    // The box is 100 wide, five characters of 20. Six wrap as 5 + 1; with a full stop as the
    // sixth, the fifth goes down with it, since a stop may not open a line, which leaves 4 * 20 =
    // 80. A single word too long for the line is broken, and that counts as not fitting.
    const struct {
        const char* text;
        int lines;
        float widest;  ///< 0 where it is not checked.
        bool fits;
    } cases[] = {
        {"一二三四五六", 2, 100, true}, {"一二三四五。", 2, 80, true},         {"一\n\n二", 3, 20, true},
        {"Engine repair", 2, 0, true},  {"Internationalisation", 2, 0, false}, {"", 1, 0, true},
    };
    for (const auto& test : cases) {
        const TextLayout layout(test.text, {.fontSize = 20}, {100, 200});
        EXPECT_EQ(layout.LineCount(), test.lines) << test.text;
        EXPECT_EQ(layout.Fits(), test.fits) << test.text;
        if (test.widest > 0) {
            EXPECT_FLOAT_EQ(layout.Size().x, test.widest) << test.text;
        }
    }
}

TEST_F(TextTest, ShrinksToFitOrIsReportedAsSpilling) {
    LoadFonts();
    text.text = "一二三四五六七八九十一二";
    EXPECT_EQ(SpillingTexts().size(), 1u);
    // Twelve characters at 19 are 228 wide, so they take two lines of 22.8, still more than the
    // height of 40.
    text.minFontSize = 19;
    EXPECT_EQ(SpillingTexts().size(), 1u);
    text.minFontSize = 10;
    EXPECT_TRUE(SpillingTexts().empty());
    // One line fits the width up to 200 / 12, about 16.7, and two lines fit the height up to 40 /
    // 2.4, the same.
    EXPECT_NEAR(text.Shown().FontSize(), 17.5, 1);
}

TEST_F(TextTest, AlignsItsLettersAndPutsOutlinesBehindThem) {
    LoadFonts();
    const std::pair<TextAlign, Vec2> cases[] = {{TextAlign::UpperLeft, {10, 88}},
                                                {TextAlign::MiddleCenter, {100, 50}},
                                                {TextAlign::LowerRight, {190, 12}}};
    for (const auto& [alignment, center] : cases) {
        const TextLayout layout("<color=red>国</color>", {.fontSize = 20, .alignment = alignment},
                                {200, 100});
        const std::vector<GlyphQuad> quads = layout.Quads(Color{}.WithAlpha(0.5f), 2, Color::Hex(0));
        ASSERT_EQ(quads.size(), 2u);
        // Quad 0 is the outline, drawn first. y grows upwards: the upper left centre is half a
        // character in, 10, and half a line down, 100 - 12 = 88.
        EXPECT_LT(glm::distance(quads[1].rect.Center(), center), 1.5f);
        EXPECT_EQ(quads[1].color, Color::Parse("red")->WithAlpha(0.5f));
        EXPECT_LT(quads[0].edge, quads[1].edge);
    }
}

TEST(DistanceField, MeasuresADiscToAFractionOfAPixel) {
    constexpr float kRadius = 20.3f;
    const auto distanceOf = [](int x, int y) {
        return glm::distance(Vec2(x, y), Vec2(24.2f, 23.6f)) - kRadius;
    };
    GlyphBitmap disc{48, 48};
    for (int i = 0; i < 48 * 48; ++i) {
        // Coverage goes from full half a pixel inside the rim to none half a pixel outside it.
        disc.coverage.push_back(std::lround(255 * std::clamp(0.5f - distanceOf(i % 48, i / 48), 0.0f, 1.0f)));
    }
    // Samples lie 3 pixels apart from -30 to 75, so many fall outside the 48 pixel bitmap and must
    // still be right.
    const std::vector<float> field = SignedDistances(disc, {-30, -30}, 3, {36, 36});
    for (int i = 0; i < 36 * 36; ++i) {
        ASSERT_NEAR(field[i], distanceOf(i % 36 * 3 - 30, i / 36 * 3 - 30), 0.3) << i;
    }
}

TEST_F(TextTest, AGlyphsFieldIsInsideOnItsStrokeAndFallsOffAroundItOnAnyPage) {
    LoadFonts();
    FontSet& fonts = *FontSet::Current();
    char32_t code = U'一';
    // first is read again after many more glyphs are added, so the test needs the reference from
    // Picture to stay valid.
    const GlyphPicture& first = fonts.Picture(fonts.Find(U'I', true));
    while (fonts.Picture(fonts.Find(code, false)).page == first.page) ++code;
    const GlyphPicture& later = fonts.Picture(fonts.Find(U'l', true));
    EXPECT_NE(later.page, first.page);

    for (const GlyphPicture& picture : {first, later}) {
        const std::vector<std::uint8_t> texels = picture.page->Pixels();
        const auto at = [&](float u) {
            const glm::ivec2 texel(Vec2(u, picture.uv.Center().y) * static_cast<float>(picture.page->width));
            return texels[texel.y * picture.page->width + texel.x];
        };
        EXPECT_GT(at(picture.uv.Center().x), 140);
        EXPECT_LT(at(picture.uv.min.x), 10);
    }
}

TEST_F(TextTest, AGlyphPageGivesOnlyTheNewGlyphsToACopyThatWasUpToDate) {
    LoadFonts();
    FontSet& fonts = *FontSet::Current();
    const GlyphPicture& first = fonts.Picture(fonts.Find(U'A', true));
    const int had = first.page->revision;
    EXPECT_THAT(first.page->PatchesSince(had), testing::IsEmpty());

    const GlyphPicture& added = fonts.Picture(fonts.Find(U'字', false));
    ASSERT_EQ(added.page, first.page);
    const std::vector<Texture::Patch> patches = first.page->PatchesSince(had);
    ASSERT_EQ(patches.size(), 1);
    const Texture::Patch& patch = patches.front();
    const float side = static_cast<float>(GlyphAtlas::kPageSize);
    // The patch is exactly the area the glyph's uv spans; the corners are compared without
    // tolerance.
    EXPECT_EQ(Vec2(patch.corner) / side, added.uv.min);
    EXPECT_EQ(Vec2(patch.corner + patch.size) / side, added.uv.max);
    // The whole page, for a new copy, holds the same texels.
    const std::vector<std::uint8_t> texels = first.page->Pixels();
    for (int y = 0; y < patch.size.y; ++y) {
        for (int x = 0; x < patch.size.x; ++x) {
            const glm::ivec2 texel = patch.corner + glm::ivec2(x, y);
            ASSERT_EQ(texels[texel.y * GlyphAtlas::kPageSize + texel.x], patch.pixels[y * patch.size.x + x]);
        }
    }
}

TEST_F(TextTest, TypingNeverShowsHalfATagOrHalfACharacter) {
    const std::string full = "你<color=#ff0000>好a</color>!";
    std::vector<std::string> seen;
    // WithoutTags leaves an unfinished tag visible, so a cut one would show up here as an extra
    // entry; repeats from frame to frame are dropped.
    const auto note = [&] {
        const std::string shown = WithoutTags(text.text);
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    };
    TweenTyping(text, full, 1).SetEase(Ease::Linear).OnUpdate({&text, note});
    Run(1.1f);
    EXPECT_THAT(seen, ::testing::ElementsAre("", "你", "你好", "你好a", "你好a!"));
    EXPECT_EQ(text.text, full);
}

}  // namespace
}  // namespace engine
