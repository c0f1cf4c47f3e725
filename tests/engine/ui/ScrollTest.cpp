/*
 * Drives a scroll view and its recycling list with a simulated pointer and wheel, then checks the
 * offsets and which cells were filled. Fill records the positions the list asks for and rewires
 * the cell's button, so filled shows what was built and clicked shows what was hit. Positions
 * count from 1, while the cells' node names count from 0.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

/// A list of 100-unit cells, 20 apart, in a window of 400 by 300.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        list.spacing = 20;
        list.Init({&list, [this](Node& cell, int position) { Fill(cell, position); }});
    }

    void Fill(Node& cell, int position) {
        filled.push_back(position);
        // A cell may be filled again, as the second ShowList shows; an old listener left on it
        // would report a second position for one click.
        cell.Get<Button>()->RemoveAllListeners();
        cell.Get<Button>()->AddListener({&cell, [this, position] { clicked.push_back(position); }});
    }

    /// Holds on at the end.
    Vec2 Drag(Vec2 step, int frames) {
        Vec2 point = CenterOf("List");
        Press(point);
        for (int i = 0; i < frames; ++i) {
            input.MovePointer(0, point += step);
            Step();
        }
        return point;
    }

    Node& node = Add(R"(<node name="List" size="400 300"><ScrollView/><RecyclingList/>
        <node name="Viewport" size="400 300"><Clip/><node name="Content" size="400 300" pivot="0 1">
            <node name="Cell" size="100 100"><Image/><Button/></node></node></node></node>)");
    ScrollView& view = *node.Get<ScrollView>();
    RecyclingList& list = *node.Get<RecyclingList>();
    std::vector<int> filled;
    std::vector<int> clicked;

    // Puts the content's top left corner, its pivot, on the window's corner: half of 400 by 300
    // from the centre.
    void SetUp() override { view.Content().SetAnchoredPosition({-200, 150}); }
};

TEST_F(ScrollTest, OnlyVisibleCellsExistAndAskingAgainRefillsThem) {
    list.ShowList(1000);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(1, 2, 3));
    EXPECT_EQ(view.Content().Child(0).name, "0");

    // At 130 the window covers 130 to 430, so the cell at 0 to 100 is gone and the one at 360 to
    // 460 is new: position 4.
    view.SetOffset(130);
    Step();
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(4));
    list.ShowList(1001);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(2, 3, 4));

    view.SetNormalizedPosition(0);
    Step();
    EXPECT_EQ(view.NormalizedPosition(), 0);
    EXPECT_EQ(view.Content().ChildCount(), 3);
    Tap("List/Viewport/Content/1000");
    EXPECT_THAT(clicked, ElementsAre(1001));

    list.ShowList(1);
    EXPECT_EQ(view.Content().GetAllInChildren<Button>().size(), 1u);
    EXPECT_NEAR(CenterOf("List/Viewport/Content/0").y, CenterOf("List").y + 100, 0.1);
}

TEST_F(ScrollTest, ADragCancelsTheClickAndGlidesToRest) {
    list.ShowList(100);
    const Vec2 end = Drag({0, 30}, 4);
    EXPECT_NEAR(view.Offset(), 120, 0.1);
    Release(end);
    Run(3);
    const float rest = view.Offset();
    EXPECT_GT(rest, 300);
    Run(1);
    EXPECT_EQ(view.Offset(), rest);
    EXPECT_TRUE(clicked.empty());

    const Vec2 paused = Drag({0, 30}, 2);
    // Holding still before the release lets the speed die, so just the 60 units dragged are added.
    Run(0.5f);
    Release(paused);
    Run(1);
    EXPECT_NEAR(view.Offset(), rest + 60, 1);
}

TEST_F(ScrollTest, TheEndsResistAndTakeTheContentBack) {
    list.ShowList(5);
    const Vec2 end = Drag({0, -50}, 4);
    EXPECT_THAT(view.Offset(), ::testing::AllOf(::testing::Lt(-20), ::testing::Gt(-150)));
    Release(end);
    Run(1);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4);

    view.Content().SetAnchoredPosition({-200, 5000});
    Step();
    // Five cells take 5 * 120 - 20 = 580 units, and 580 - 300 leaves 280 to scroll.
    EXPECT_NEAR(view.Offset(), 280, 0.1);
}

TEST_F(ScrollTest, TheWheelScrollsTheListUnderThePointerSidewaysToo) {
    view.direction = Direction::Horizontal;
    list.cellsPerLine = 2;
    list.ShowList(21);
    // 21 cells in lines of two need 11 lines, each 120 apart, less the last gap.
    EXPECT_FLOAT_EQ(view.Content().Size().x, 11 * 120 - 20);
    const Vec2 second = CenterOf("List/Viewport/Content/1") - CenterOf("List");
    EXPECT_LT(glm::distance(second, Vec2(-150, -60)), 0.1f);

    input.TurnWheel(-1);
    Settle();
    EXPECT_EQ(view.Offset(), 0);
    input.MovePointer(0, CenterOf("List"));
    input.TurnWheel(-100);
    Settle();
    EXPECT_EQ(view.NormalizedPosition(), 1);
    EXPECT_EQ(filled.back(), 21);
}

}  // namespace
}  // namespace engine
