#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Hand.h"
#include "drive/Script.h"
#include "drive/Sight.h"
#include "engine/json/Json.h"
#include "game/framework/scene/GameMgr.h"
#include "game/framework/scene/SceneMgr.h"

namespace game {
namespace {

using namespace engine;

/// What the software rasteriser draws in well under a frame at 30 a second.
constexpr int kMostTriangles = 50000;
constexpr int kMostDrawCalls = 150;

/// The whole town, with every stop and bay built at three stars and every business built, seen from the
/// middle and from each end of the camera's reach, at its nearest and its farthest.
class TownViewTest : public testing::TestWithParam<bool> {
protected:
    void LaunchBuiltWorkshop(bool night) {
        std::ostringstream out;
        drive::Script(game, out).RunFile(std::filesystem::path(FORECOURT_SOURCE_DIR) /
                                         "tests/play/shared/built.drive");
        if (night) game.Store("NIGHTTIME_DATA", Json::Parse(R"({"curTime": 1150})"));
        game.Launch();
        game.Wait(3);
        if (drive::FindShown("TaskRewardUI")) hand.Tap("TaskRewardUI/Content/CloseButton");
        game.Wait(2);
    }

    /// Switches the side businesses to their built looks, as their buildings will once they are built, so
    /// that the frame holds everything that the town can show at once.
    static void ShowEveryBusinessBuilt(Node& node) {
        for (const Ref<Node>& child : node.Children()) {
            if (child->name == "WorkshopFloor") continue;
            for (const Ref<Node>& look : child->Children()) {
                if (look->name == "Lock") look->SetActive(false);
                if (look->name == "UnLock" || look->name == "Unlock") look->SetActive(true);
            }
            ShowEveryBusinessBuilt(*child);
        }
    }

    /// Where the workshop's floor stands on the screen, which tells that the view has moved.
    static Vec2 Floor() { return drive::ScreenPosition(*drive::FindShown("Scenes/Building/WorkshopFloor")); }

    void ExpectWithinBudget(std::string_view where) {
        game.Shot(folder.Path() / "town.png");
        EXPECT_LT(game.LastShot().triangles, kMostTriangles) << where;
        EXPECT_LT(game.LastShot().drawCalls, kMostDrawCalls) << where;
    }

    host::TemporaryFolder folder;
    drive::DrivenGame game;
    drive::Hand hand{game};
};

TEST_P(TownViewTest, EveryViewOfABuiltTownStaysWithinTheFrameBudget) {
    const bool night = GetParam();
    LaunchBuiltWorkshop(night);
    ASSERT_EQ(static_cast<bool>(drive::FindShown("RoadLight")), night) << "the lamps light only at night";
    ShowEveryBusinessBuilt(*drive::FindShown("Scenes/Building"));
    // And the operation centre's staff at its door, one of each post.
    for (const std::string_view post : {"Partner", "Assistant", "Laborer", "Pet"}) {
        Node& group = *GameMgr::Instance().sceneMgr->GetScene(post);
        group.SetActive(true);
        group.Child(0).SetActive(true);
    }

    const Vec2 middle = Vec2(kScreenSize) / 2.0f;
    for (const int notches : {-20, 40}) {
        hand.Zoom(notches);
        game.Wait(1);
        ExpectWithinBudget(notches < 0 ? "farthest, in the middle" : "nearest, in the middle");
        for (const Vec2 way : {Vec2(1, 0.3f), Vec2(-0.3f, 1), Vec2(-1, -0.3f), Vec2(0.3f, -1)}) {
            const Vec2 before = Floor();
            for (int pull = 0; pull < 10; ++pull) hand.Drag(middle, glm::normalize(way) * 300.0f);
            game.Wait(1);
            ASSERT_GT(glm::distance(Floor(), before), 50) << "the view did not move";
            ExpectWithinBudget(fmt::format("{} notches, pulled towards {}, {}", notches, way.x, way.y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, TownViewTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Night" : "Day"; });

}  // namespace
}  // namespace game
