/*
 * Checks where row, column and grid layouts put their children and how text fitters size their
 * nodes, first against places worked out by hand and then against Layout::Rebuild. The later tests
 * let a layout settle for a frame, change one thing it depends on, step once and compare the
 * result with a full rebuild. If the frame had missed the change, the rebuild would still move
 * something and the comparison would fail.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/TextFitter.h"

namespace engine {
namespace {

// Takes positions and sizes alike, as the conversion to Vec2 drops the z of a position.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << " " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowAlignsItsActiveChildren) {
    Node& row = Add(R"(<node size="300 60"><RowLayout spacing="10" alignment="LowerCenter" padding="0 0 0 5"/>
        <node name="A" size="40 40"/><node name="Off" size="99 99" active="false"/>
        <node name="Loose" at="7 7" size="99 99"><IgnoreLayout/></node><node name="B" size="50 20" pivot="0 0"/></node>)");
    Step();
    // The two children that take part need 40 + 10 + 50 = 100, so the line starts at -50 and A's
    // middle is at -30. The bottom is -30 + 5 of padding = -25, and half of A's height above that
    // is -5.
    EXPECT_THAT(row.At("A").LocalPosition(), IsNear(-30, -5));
    // With its pivot in the lower left corner, B's position is that corner: x -50 + 40 + 10 = 0
    // and y -25.
    EXPECT_THAT(row.At("B").LocalPosition(), IsNear(0, -25));
    EXPECT_THAT(row.At("Loose").LocalPosition(), IsNear(7, 7));

    // Hiding B takes its width and the spacing out of the line, so A moves to the middle.
    row.At("B").SetActive(false);
    Step();
    EXPECT_THAT(row.At("A").LocalPosition(), IsNear(0, -5));
}

TEST_F(LayoutTest, NestedFittingSettlesInOneRebuildAndInOneFrame) {
    LoadFonts();
    Node& column = Add(
        R"(<node size="120 0" active="false"><ColumnLayout spacing="6" fitHeight="true" stretchChildren="true"/>
        <node name="Bubble"><ColumnLayout padding="10" fitHeight="true" stretchChildren="true"/>
            <node name="Line"><Text text="一二三四五六" fontSize="20"/><TextFitter fitHeight="true"/></node></node>
        <node name="Last" size="0 30"/></node>)");
    // Works on the inactive column too. Heights have to travel outwards, from the text to the
    // bubble to the column, within this one call.
    Layout::Rebuild(column);
    // The bubble's padding leaves 100 of the 120 units, too little for six characters of 20, so
    // the text takes two lines of 24. Then come the padding of 20, the spacing of 6 and the last
    // child's 30.
    EXPECT_THAT(column.Size(), IsNear(120, 48 + 20 + 6 + 30));

    column.SetActive(true);
    column.At<Text>("Bubble/Line").text = "一";
    Step();
    EXPECT_THAT(column.Size(), IsNear(120, 24 + 20 + 6 + 30));
    // The column is now 80 high around its middle, so its bottom is at -40 and the middle of the
    // last child 15 above that.
    EXPECT_THAT(column.At("Last").LocalPosition(), IsNear(0, -25));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    // Padding leaves 320 units, exactly three cells of 100 and two gaps of 10, so the fourth child
    // starts a second row.
    Node& grid = Add(R"(<node size="340 0" pivot="0.5 1">
        <GridLayout cellSize="100 50" spacing="10 20" padding="10" fitHeight="true"/>
        <node/><node/><node/><node name="Fourth"/></node>)");
    Step();
    // Height is 10 + 50 + 20 + 50 + 10.
    EXPECT_THAT(grid.Size(), IsNear(340, 140));
    // Measured from the pivot at the middle of the top edge: x is -170 + 10 + 50, y is -(10 + 50 +
    // 20 + 25).
    EXPECT_THAT(grid.At("Fourth").LocalPosition(), IsNear(-110, -105));
}

/// Where every node below `root` stands and how large it is.
std::vector<Vec4> Places(const Node& root) {
    // Lists a node before its children and follows their order, so adding, removing or reordering
    // nodes shows up as well as moving them.
    std::vector<Vec4> places{{Vec2(root.LocalPosition()), root.Size()}};
    for (const Ref<Node>& child : root.Children()) {
        const std::vector<Vec4> below = Places(*child);
        places.insert(places.end(), below.begin(), below.end());
    }
    return places;
}

// A layout that has settled is applied again only when what it reads changes; after each change the
// frame must leave nothing that a full rebuild would still move.
TEST_F(LayoutTest, ASettledLayoutSeesEveryChangeOfWhatItReads) {
    // Each change gets the row, not its holder, and touches a single thing the row depends on.
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> changes{
        {"spacing", [](Node& row) { row.Get<RowLayout>()->spacing = 25; }},
        {"alignment", [](Node& row) { row.Get<RowLayout>()->alignment = TextAlign::UpperRight; }},
        {"fit", [](Node& row) { row.Get<RowLayout>()->fitWidth = true; }},
        {"child's size",
         [](Node& row) {
             row.At("A").SetSizeDelta({60, 45});
         }},
        {"child moved",
         [](Node& row) {
             row.At("A").SetAnchoredPosition({5, 5});
         }},
        {"child shown", [](Node& row) { row.At("Off").SetActive(true); }},
        {"child hidden", [](Node& row) { row.At("A").SetActive(false); }},
        {"child destroyed", [](Node& row) { row.At("A").Destroy(); }},
        {"child added",
         [](Node& row) {
             Node::Create("New", row).SetSizeDelta({15, 15});
         }},
        {"child cloned", [](Node& row) { row.At("A").Clone(row); }},
        {"order", [](Node& row) { row.At("B").SetAsFirstSibling(); }},
        {"child taken out", [](Node& row) { row.At("A").SetParent(row.Parent()); }},
        {"ignoring off", [](Node& row) { row.At<IgnoreLayout>("Loose").SetEnabled(false); }},
        {"ignoring removed", [](Node& row) { row.At<IgnoreLayout>("Loose").Remove(); }},
        {"ignoring added", [](Node& row) { row.At("A").Add<IgnoreLayout>(); }},
        {"holder's size",
         [](Node& row) {
             // The row's anchors stretch it over the holder, so its size changes here although the
             // row itself is not touched.
             row.Parent()->SetSizeDelta({420, 90});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Node& holder = Add(R"(<node size="300 60"><node name="Row" anchor="0 0 1 1">
            <RowLayout spacing="10" alignment="MiddleLeft" stretchChildren="true"/>
            <node name="A" size="40 40"/><node name="Off" size="20 20" active="false"/>
            <node name="Loose" at="7 7" size="30 30"><IgnoreLayout/></node><node name="B" size="50 20"/></node></node>)");
        // Lets the layout settle first; otherwise the step after the change would lay the row out
        // anyway and prove nothing.
        Step();
        const std::vector<Vec4> before = Places(holder);
        change(holder.At("Row"));
        Step();
        const std::vector<Vec4> stepped = Places(holder);
        Layout::Rebuild(holder);
        // Compared exactly, without a tolerance: a settled layout must give the same numbers when
        // it is applied again.
        EXPECT_EQ(Places(holder), stepped);
        // A child moved by hand is put back; every other change moves something.
        if (name != "child moved") {
            EXPECT_NE(stepped, before);
        }
        // The next round builds a new holder, so no change carries over into it.
        holder.Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ASettledTextFitterSeesEveryChangeOfItsText) {
    // The fonts come first because that case needs text measured before they are loaded; the
    // rounds after it load them at the start.
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> changes{
        {"fonts", [this](Node&) { LoadFonts(); }},
        {"text", [](Node& line) { line.Get<Text>()->text = "Longer words"; }},
        {"size", [](Node& line) { line.Get<Text>()->fontSize = 30; }},
        {"bold", [](Node& line) { line.Get<Text>()->bold = true; }},
        {"text replaced",
         [](Node& line) {
             // The fitter must follow the new text component and not hold on to the one it
             // measured before.
             line.Get<Text>()->Remove();
             line.Add<Text>().text = "Other";
         }},
        {"limit", [](Node& line) { line.Get<TextFitter>()->maxWidth = 20; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        if (name != "fonts") LoadFonts();
        Node& line = Add(R"(<node size="0 0"><Text text="Words" fontSize="20"/>
            <TextFitter fitWidth="true" fitHeight="true"/></node>)");
        Step();
        const Vec2 before = line.Size();
        change(line);
        Step();
        const Vec2 stepped = line.Size();
        Layout::Rebuild(line);
        EXPECT_EQ(line.Size(), stepped);
        // Guards against a change that has no effect on the size, for which the comparison above
        // would hold even if the fitter had not noticed it.
        EXPECT_NE(stepped, before);
        line.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace engine
