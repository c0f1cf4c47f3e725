/*
 * Opens the developer windows in a launched game and checks their text, dragging, blocking and
 * closing, then tests how a page component fills its fields from node names.
 */
#include "drive/Sight.h"
#include "game/framework/devtools/DebugManager.h"
#include "game/framework/devtools/TestPage.h"
#include "game/framework/devtools/WaittingUI_UICtrl.h"
#include "game/framework/windows/Window.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class DevToolsTest : public GameTest {
protected:
    DevToolsTest() { LaunchStartedGame(); }
};

TEST_F(DevToolsTest, TheErrorWindowListsClearsAndMoves) {
    Windows().ShowUIView("DebugUI", Windows().TipsContent);
    // An odd number of switches, so the log call finds the opposite of the state at the start.
    for (int i = 0; i < 3; ++i) DebugManager::Switch();
    DebugManager::Log("the lift is stuck");
    Shot("debug");
    EXPECT_EQ(TextOf("DebugUI/Window/Scroll View"), "2\nthe lift is stuck");

    const Node& window = Find("DebugUI/Window");
    const Vec2 before = window.AnchoredPosition(), offset{20, -150};
    hand.Drag(hand.Reach("DebugUI/Window/bg"), offset);
    EXPECT_LT(glm::distance(window.AnchoredPosition(), before + offset), 0.1f);

    Tap("DebugUI/Clear");
    EXPECT_TRUE(DebugManager::Current().errorInfoList.empty());
    Tap("DebugUI/ShowError");
    EXPECT_FALSE(window.IsActive());
}

TEST_F(DevToolsTest, TheWaitingOverlayBlocksForTwoSecondsEachTime) {
    // Opened and closed at once, so that a timer left over from it would show by cutting the first
    // round short.
    Windows().ShowUIView<WaittingUI_UICtrl>().Close();
    for (int time = 0; time < 2; ++time) {
        Windows().ShowUIView<WaittingUI_UICtrl>();
        Run(1.8f);
        EXPECT_TRUE(Windows().HasUI("WaittingUI"));
        // No bare map point remains, which means that the overlay covers the map and takes the
        // touches.
        EXPECT_FALSE(drive::BareMapPoint());
        Run(0.4f);
        EXPECT_FALSE(Windows().HasUI("WaittingUI"));
    }
    Windows().ShowUIView<WaittingUI_UICtrl>();
    Shot("waiting");
}

TEST_F(DevToolsTest, TheTestPageBindsItsFieldsByNameAndType) {
    Node& root = Node::Create("Page");
    // The part before the @ names the field and the part after it the type. Spaces do not count,
    // so "hu an @Button" fills huan, even one level deeper, while "tt" has no type part and leaves
    // its field empty.
    Node& holder = Node::Create("abbb1@node", root);
    const Button& button = Node::Create("hu an @Button", holder).Add<Button>();
    Node::Create("tt", root).Add<Text>();
    Node::Create("unknown@Text", root).Add<Text>();

    // Added last, when the nodes that it looks for are already in place.
    const TestPage& page = root.Add<TestPage>();
    EXPECT_EQ(page.abbb1.Get(), &holder);
    EXPECT_EQ(page.huan.Get(), &button);
    EXPECT_FALSE(page.tt);
}

}  // namespace
}  // namespace game
