#include "engine/ui/layout/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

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
    EXPECT_THAT(row.At("A").LocalPosition(), IsNear(-30, -5));
    EXPECT_THAT(row.At("B").LocalPosition(), IsNear(0, -25));
    EXPECT_THAT(row.At("Loose").LocalPosition(), IsNear(7, 7));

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
    Layout::Rebuild(column);
    EXPECT_THAT(column.Size(), IsNear(120, 48 + 20 + 6 + 30));

    column.SetActive(true);
    column.At<Text>("Bubble/Line").text = "一";
    Step();
    EXPECT_THAT(column.Size(), IsNear(120, 24 + 20 + 6 + 30));
    EXPECT_THAT(column.At("Last").LocalPosition(), IsNear(0, -25));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    Node& grid = Add(R"(<node size="340 0" pivot="0.5 1">
        <GridLayout cellSize="100 50" spacing="10 20" padding="10" fitHeight="true"/>
        <node/><node/><node/><node name="Fourth"/></node>)");
    Step();
    EXPECT_THAT(grid.Size(), IsNear(340, 140));
    EXPECT_THAT(grid.At("Fourth").LocalPosition(), IsNear(-110, -105));
}

}  // namespace
}  // namespace engine
