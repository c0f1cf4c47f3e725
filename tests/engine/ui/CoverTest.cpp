/*
 * Checks how Canvas::Draw treats large opaque areas: it records them as covers, draws them in runs
 * without blending and leaves out what they hide. Most tests start from one sheet made by
 * AddSheet, change something about it or around it, and then look at the covers, runs and vertices
 * of the batch. The last test takes the batch a step further, through MergedRuns, which reorders
 * indices so that runs with the same picture can be joined. Sizes are in screen units, measured
 * from the lower left corner once drawn.
 */
#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

struct BlankPage : Texture {
    std::vector<std::uint8_t> Pixels() const override { return {}; }
};

// Adds up half the absolute determinant of two edges per triangle, so winding does not matter and
// overlapping triangles count twice. Indices left over after the last full triple are ignored.
float AreaOf(const UiBatch& batch, std::span<const std::uint32_t> indices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return batch.vertices[indices[i + k]].position; };
        area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    return area;
}

/// The area drawn in a colour.
float AreaIn(const UiBatch& batch, glm::u8vec4 color) {
    std::vector<std::uint32_t> chosen;
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
        // The first corner speaks for its triangle, and the colour must match exactly in eight
        // bits: an alpha written as 80 in hexadecimal has to be asked for as 128.
        if (batch.vertices[batch.indices[i]].color == color)
            chosen.insert(chosen.end(), &batch.indices[i], &batch.indices[i] + 3);
    }
    return AreaOf(batch, chosen);
}

/// A sheet from the screen's bottom up to 800, 12 units short of each side, with round top corners.
class CoverTest : public UiTest {
protected:
    CoverTest() {
        sheetSprite->texture = page;
        sheetSprite->uv = {Vec2(0), Vec2(1)};
        sheetSprite->size = {96, 64};
        // Left, top and right borders are 38 and the bottom one is 8, which is what puts the
        // middle row between 8 and 762.
        sheetSprite->border = {38, 38, 38, 8};
    }

    // The attributes go into the node's tag as they are. A null sprite makes the image plain
    // colour.
    Image& AddImage(std::string_view attributes, AssetPtr<Sprite> sprite) {
        Image& image = *Add(fmt::format("<node {}><Image/></node>", attributes)).Get<Image>();
        image.sprite = sprite;
        return image;
    }
    Image& AddSheet(Ref<Node> parent = {}) {
        // The centre is at 667 - 267 = 400, so the sheet spans 0 to 800 in height and 375 - 363 =
        // 12 to 738 in width.
        Image& sheet = AddImage(R"(at="0 -267" size="726 800")", sheetSprite);
        if (parent) sheet.GetNode().SetParent(parent);
        sheet.opaque = true;
        return sheet;
    }
    static UiBatch Draw() {
        UiBatch batch;
        Canvas::Draw(batch);
        return batch;
    }

    // The middle row over the sheet's full width, side cells included: from the bottom border at 8
    // up to 800 - 38 = 762.
    static inline const Rect kSheetBody{{12, 8}, {738, 762}};
    AssetPtr<Texture> page = std::make_shared<BlankPage>();
    std::shared_ptr<Sprite> sheetSprite = std::make_shared<Sprite>();
};

TEST_F(CoverTest, AnOpaqueSheetsMiddleRowIsOneCoverAndDrawnWithoutBlending) {
    Image& sheet = AddSheet();
    UiBatch batch = Draw();
    ASSERT_EQ(batch.covers.size(), 1u);
    EXPECT_EQ(batch.covers[0].rect, kSheetBody);
    // Drawing order has to be kept, so the unblended middle row splits the sheet into three runs.
    // Its three cells of two triangles make 18 indices.
    ASSERT_EQ(batch.runs.size(), 3u);
    EXPECT_FALSE(batch.runs[0].opaque) << "the bottom row";
    EXPECT_TRUE(batch.runs[1].opaque);
    EXPECT_EQ(batch.runs[1].indexCount, 18u) << "three cells";
    EXPECT_FALSE(batch.runs[2].opaque) << "the top row, round at its corners";

    // A sprite without borders is a middle cell alone, and plain colour is opaque by itself.
    sheetSprite->border = Vec4(0);
    EXPECT_EQ(Draw().covers.at(0).rect, (Rect{{12, 0}, {738, 800}}));
    // Without a sprite the cover stays the same although the image no longer claims to be opaque.
    sheet.sprite = nullptr;
    sheet.opaque = false;
    EXPECT_EQ(Draw().covers.at(0).rect, (Rect{{12, 0}, {738, 800}}));
}

TEST_F(CoverTest, AMiddleCellOfOneColourIsPlainColourWhereNothingChangesIt) {
    sheetSprite->centre = glm::u8vec4(250, 240, 230, 255);
    Image& sheet = AddSheet();
    // Collects the corners with a negative u, which marks plain colour that reads no texture,
    // together with the number of covers.
    const auto plainCells = [this] {
        const UiBatch batch = Draw();
        std::vector<glm::u8vec4> colors;
        for (const UiVertex& corner : batch.vertices) {
            if (corner.uv.x < 0) colors.push_back(corner.color);
        }
        return std::pair(colors, batch.covers.size());
    };
    // Four corners are a single cell: the side cells keep their picture, and the body is still one
    // cover.
    EXPECT_EQ(plainCells(), std::pair(std::vector(4, glm::u8vec4(250, 240, 230, 255)), std::size_t{1}))
        << "the middle cell of the sheet's body";
    sheet.color = {1, 1, 1, 0.5f};
    EXPECT_TRUE(plainCells().first.empty()) << "translucent";
    sheet.color = {1, 0.9f, 1, 1};
    EXPECT_TRUE(plainCells().first.empty()) << "tinted";
    sheet.color = {1, 1, 1, 1};
    sheet.grey = true;
    EXPECT_TRUE(plainCells().first.empty()) << "greyed";
    // Put back before the next change, so that the missing word opaque is the only reason left.
    sheet.grey = false;
    sheet.opaque = false;
    EXPECT_TRUE(plainCells().first.empty()) << "not a body of its own, whose run it would split";
}

TEST_F(CoverTest, WhatMayLetTheBackgroundThroughNeitherCoversNorGoesUnblended) {
    // The last case has no change to call and is recognised by its empty function. It is also the
    // only one that stays unblended: its pixels are opaque, but its cut edge is not exact enough
    // to hide things by.
    const struct {
        const char* what;
        std::function<void(Image&)> change;
        bool unblended;
    } cases[] = {
        {"without the word", [](Image& sheet) { sheet.opaque = false; }, false},
        {"translucent", [](Image& sheet) { sheet.color.a = 0.99f; }, false},
        {"faded", [](Image& sheet) { sheet.GetNode().Add<CanvasGroup>().alpha = 0.5f; }, false},
        {"turned",
         [](Image& sheet) {
             sheet.GetNode().SetEuler({0, 0, 5});
         },
         false},
        {"pierced",
         [](Image& sheet) {
             sheet.hole = UiHole{{0, 0}, Vec2(50), 10};
         },
         false},
        {"small",
         [](Image& sheet) {
             sheet.GetNode().SetSize({200, 100});
         },
         false},
        {"cut by a clip, whose pixels are rounded", {}, true},
    };
    for (const auto& [what, change, unblended] : cases) {
        SCOPED_TRACE(what);
        // Clears away the previous case, so that the batch holds one sheet and no other cover.
        for (const Ref<Node>& child : canvas.Children()) child->Destroy();
        Step();
        if (change) {
            change(AddSheet());
        } else {
            // The clip is 900 high around the middle of the screen and so starts at 217, which
            // cuts through the sheet's body.
            AddSheet(Add(R"(<node size="750 900"><Clip/></node>)"));
        }
        const UiBatch batch = Draw();
        EXPECT_TRUE(batch.covers.empty());
        EXPECT_EQ(std::ranges::count_if(batch.runs, &UiRun::opaque), unblended ? 1 : 0);
    }
}

TEST_F(CoverTest, WhatASheetHidesIsLeftOutAndPlainColourAroundItIsKept) {
    // Shares the sheet's page but has no borders, so an icon is a single quad of 10000 square
    // units.
    const auto icon = std::make_shared<Sprite>(*sheetSprite);
    icon->border = Vec4(0);
    Add(R"(<node stretch="0"><Image color="#00000080"/></node>)");
    // Spans 317 to 417 in height, wholly inside the body. The next icon spans 712 to 812 and
    // crosses the body's upper edge at 762, so it can't be dropped.
    AddImage(R"(at="0 -300" size="100 100")", icon).color = {1, 0, 0, 1};
    AddImage(R"(at="0 95" size="100 100")", icon).color = {0, 1, 0, 1};
    AddSheet();
    // In the same place as the hidden icon but added after the sheet, so it is drawn over it.
    AddImage(R"(at="0 -300" size="100 100")", nullptr).color = {1, 1, 0, 1};
    const UiBatch batch = Draw();

    const Vec2 size = kSheetBody.Size();
    // 750 * 1334 less the body's 726 * 754 leaves 453096.
    EXPECT_NEAR(AreaIn(batch, {0, 0, 0, 128}), 750 * 1334 - size.x * size.y, 1) << "the backdrop around it";
    // The area alone would not tell where the backdrop was cut, so its corners are checked too;
    // they may lie on the body's edge but not inside. Going through the indices skips vertices
    // that no triangle uses.
    for (std::size_t i = 0; i < batch.indices.size(); ++i) {
        const UiVertex& corner = batch.vertices[batch.indices[i]];
        if (corner.color == glm::u8vec4(0, 0, 0, 128)) {
            EXPECT_FALSE(corner.position.x > 12 && corner.position.x < 738 && corner.position.y > 8 &&
                         corner.position.y < 762);
        }
    }
    EXPECT_EQ(AreaIn(batch, {255, 0, 0, 255}), 0) << "an icon under it";
    EXPECT_EQ(AreaIn(batch, {0, 255, 0, 255}), 10000) << "a picture partly under it is drawn whole";
    EXPECT_EQ(AreaIn(batch, {255, 255, 0, 255}), 10000) << "what comes after it";
    ASSERT_EQ(batch.covers.size(), 1u);
    const auto body = std::ranges::find_if(batch.runs, &UiRun::opaque);
    ASSERT_NE(body, batch.runs.end());
    EXPECT_EQ(body->firstIndex, batch.covers[0].firstIndex) << "where the cells of its middle row begin";
    // Leaving triangles out must keep the runs in step with the indices, so the last run ends
    // exactly where they do.
    EXPECT_EQ(batch.indices.size(), batch.runs.back().firstIndex + batch.runs.back().indexCount);
}

TEST_F(CoverTest, RunsThatNothingBetweenOverlapsAreMergedInOrder) {
    const auto pageA = sheetSprite;
    const auto pageB = std::make_shared<Sprite>(*sheetSprite);
    // A page of its own makes the copy a different picture, so cards and icons can't share a run
    // as they are drawn.
    pageB->texture = std::make_shared<BlankPage>();
    // Three rows of a card and an icon on it, then a badge over the last icon.
    for (int row = 0; row < 3; ++row) {
        // Rows are 150 apart and cards 100 high, so no icon touches another row's card, and the
        // three cards may move ahead of the icons. Half alpha keeps them all blended.
        AddImage(fmt::format(R"(at="0 {}" size="600 100")", row * 150), pageA).color.a = 0.5f;
        AddImage(fmt::format(R"(at="-200 {}" size="80 80")", row * 150), pageB).color.a = 0.5f;
    }
    // Spans 310 to 350 in height and overlaps the last icon, which reaches 340. It uses the cards'
    // page but can't join their run without sliding under that icon.
    AddImage(R"(at="-170 330" size="40 40")", pageA).color.a = 0.5f;
    const UiBatch batch = Draw();
    // Card and icon alternate over three rows, and the badge adds one more: 3 * 2 + 1.
    ASSERT_EQ(batch.runs.size(), 7u);

    std::vector<std::uint32_t> indices;
    const std::vector<UiRun> runs = MergedRuns(batch, indices);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].picture, pageA->texture);
    // Three cards of nine cells with six indices each.
    EXPECT_EQ(runs[0].indexCount, 3 * 9 * 6u) << "the cards";
    EXPECT_EQ(runs[1].picture, pageB->texture);
    EXPECT_EQ(runs[2].picture, pageA->texture) << "the badge stays over the icon";
    EXPECT_EQ(runs[2].indexCount, batch.runs.back().indexCount);
    // Sorted, both lists must be equal: merging changes the order of the indices but neither loses
    // nor repeats one.
    std::vector<std::uint32_t> before = batch.indices;
    std::ranges::sort(before);
    std::ranges::sort(indices);
    EXPECT_EQ(indices, before);
}

}  // namespace
}  // namespace engine
