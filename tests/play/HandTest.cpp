/*
 * Drives a launched game through a hand that taps, scrolls, drags and types, and checks what the
 * nodes on screen receive. The fixture launches the game first, and the tests then add nodes of
 * their own to it. Cell listeners append their number to one shared list, which shows both which
 * buttons were clicked and in what order. Refused presses and reported faults surface as a thrown
 * Failure, whose message is checked.
 */
#include "drive/Hand.h"

#include <gmock/gmock.h>

#include <sstream>

#include "drive/Script.h"
#include "drive/Sight.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class HandTest : public testing::Test {
protected:
    HandTest() {
        // Stored before the launch, so that the game starts from this section.
        game.Store("PLAYER_DATA", Json::Parse(R"({"guideData": {"isStart": true}})"));
        game.Launch();
        game.Wait(1);
    }

    /// Hangs from its parent's top edge.
    static Node& Widget(std::string name, Node& parent, Vec2 size, float below = 0) {
        Node& node = Node::Create(std::move(name), parent);
        node.SetAnchors({.min = {0.5f, 1}, .max = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = size});
        // Up is positive, so a distance below the parent's top edge goes in negated.
        node.SetAnchoredPosition({0, -below});
        return node;
    }

    /// Thirty buttons named "Cell", of which few are on screen.
    Node& OpenList() {
        Node& canvas = Node::Create("TestCanvas");
        canvas.Add<Canvas>();
        Node& list = Widget("List", canvas, {600, 1334});
        Node& content = Widget("Content", Widget("Viewport", list, {600, 1334}), {600, 30 * 200});
        for (int number = 1; number <= 30; ++number) {
            Node& cell = Widget("Cell", content, {600, 200}, 200.f * static_cast<float>(number - 1));
            cell.Add<Image>();
            cell.Add<Button>().AddListener({kNoOwner, [this, number] { clicked.push_back(number); }});
        }
        list.Add<ScrollView>();
        return canvas;
    }

    DrivenGame game;
    Hand hand{game};
    std::vector<int> clicked;
};

TEST_F(HandTest, ScrollsAListToItsTargetWithoutClickingOnTheWay) {
    OpenList();
    // Path indices count from one: Cell[28] starts 200 * 27 = 5400 below the content's top, far
    // outside the viewport's height of 1334.
    EXPECT_FALSE(FindShown("List/Viewport/Content/Cell[28]"));
    hand.Tap("Content/Cell[28]");
    hand.Tap("Content/Cell[2]");
    EXPECT_THAT(clicked, ElementsAre(28, 2));
}

TEST_F(HandTest, RefusesAPressThatSomethingElseWouldTake) {
    // A later sibling of the list and as large as the screen, so it takes the press meant for the
    // cell.
    Widget("Cover", OpenList(), kScreenSize).Add<Image>();
    EXPECT_THAT([&] { hand.Tap("Content/Cell[1]"); },
                ThrowsMessage<Failure>(HasSubstr("go to TestCanvas/Cover")));
    EXPECT_THAT([&] { hand.Tap("ontent/Cell"); }, ThrowsMessage<Failure>(HasSubstr("no active")));
}

TEST_F(HandTest, DragsTheMapToAnObjectOffTheScreen) {
    for (const Vec3 place : {Vec3(-25, 6, -30), Vec3(45, 6, 45)}) {
        Node& kiosk = Node::Create("Kiosk");
        kiosk.layer = 8;
        kiosk.SetPosition(place);
        kiosk.Add<BoxCollider>().size = Vec3(3);
        // Without this check, a kiosk already in reach would pass with no drag at all.
        ASSERT_FALSE(PressPoint(kiosk));
        EXPECT_EQ(WhatIsAt(hand.Reach(kiosk)), "Kiosk");
    }
}

TEST_F(HandTest, AScriptHoldsAFieldAndTypesIntoIt) {
    struct Stopwatch : Component {
        // Down subtracts the time and up adds it, so a press from second 3 to second 5 gives -3 +
        // 5 = 2.
        void OnPointerDown(const PointerEvent&) override { held = -Time::Elapsed(); }
        void OnPointerUp(const PointerEvent&) override { held += Time::Elapsed(); }
        double held = 0;
    };
    Node& field = Widget("Field", OpenList(), {400, 80}, 300);
    field.Add<Image>();
    field.Add<TextField>().label = Widget("Label", field, {400, 80}).Add<Text>();
    const Stopwatch& stopwatch = field.Add<Stopwatch>();

    // The first text is typed before any field is held and must not turn up in the field; the two
    // later ones are joined there.
    std::istringstream lines("type lost\nhold Field 2\ntype \"Ada 的\"\ntype 车\nexpect Field \"Ada 的车\"");
    Script(game, std::cout).Run(lines, "script");
    EXPECT_NEAR(stopwatch.held, 2, 0.1);
}

TEST_F(HandTest, AReportedFaultFailsTheNextFrame) {
    ReportFault(nullptr, "a test");
    EXPECT_THAT([&] { game.Step(); }, ThrowsMessage<Failure>(HasSubstr("a test")));
}

}  // namespace
}  // namespace drive
