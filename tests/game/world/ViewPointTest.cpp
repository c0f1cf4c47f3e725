#include <fmt/format.h>

#include "drive/Sight.h"
#include "game/business/roadside/CanteenCtrl.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/GameTest.h"
#include "game/workshop/places/WorkSpaceMgr.h"

namespace game {
namespace {

/// The points of the map that windows, tutorials and buildings send the camera to.
class ViewPointTest : public GameTest {
protected:
    ViewPointTest() { LaunchStartedGame(); }

    static CameraCtrl& Control() { return *GameMgr::Instance().cameraCtrl; }
    static Vec3 Middle() {
        const Ray ray = Control().mainCamera->ScreenRay(kScreenSize / 2.0f);
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    }

    static std::vector<std::pair<std::string, Vec3>> Targets() {
        std::vector<std::pair<std::string, Vec3>> targets{{"the hidden assistant's jump", {31, 0, -13}},
                                                          {"the billboard's tutorial", {}}};
        std::vector<std::string> paths{"Guide/StartGame/Gate",
                                       "Guide/StartGame/Bays",
                                       "Guide/StartGame/Office",
                                       "UsedCarMarket/Pos",
                                       "UsedCar",
                                       "PassengerGuide",
                                       "Parts",
                                       "OperationCenter",
                                       "Market"};
        for (const char* folder : {"Stop", "Repair", "Paint", "Performance", "Wash", "Gastations", "Canteen"})
            paths.push_back(fmt::format("{}/ViewPos", folder));
        for (int n = 1; n <= 5; ++n) paths.push_back(fmt::format("bookCar_{}", n));
        for (const std::string& path : paths) targets.emplace_back(path, Find(path).Position());
        // Those of a business show one by one, as they are built.
        const WorkSpaceMgr& places = WorkSpaceMgr::Instance();
        for (const Ref<RoadsideCtrl>& business :
             {Ref<RoadsideCtrl>(places.gasStationCtrl), Ref<RoadsideCtrl>(places.canteenCtrl)}) {
            for (const Ref<Node>& place : business->parkingGo)
                targets.emplace_back(place->Path(), place->Position());
        }
        // The tutorial aims at the billboard's node + (4, 0, 1.8), and taps its board at + (7, 0, -2).
        targets[1].second = Find("Billboard/OnClick").Position() - Vec3(7, 0, -2) + Vec3(4, 0, 1.8f);
        return targets;
    }
};

// A glide ends within the camera's bounds, which narrow as it rises: so near the ground it centres the
// point, and from high above it shows the point near the middle of the screen.
TEST_F(ViewPointTest, TheCameraBringsEveryPointThatItIsSentToIntoTheMiddle) {
    const auto targets = Targets();
    for (const int notches : {20, -20}) {
        hand.Zoom(notches);
        Run(1);
        const bool near = notches > 0;
        for (const auto& [name, point] : targets) {
            SCOPED_TRACE(name + (near ? ", near" : ", far"));
            EXPECT_EQ(point.y, 0);
            Control().MoveToBySmoothDamp(point, {}, 0.1f);
            Run(1);
            if (near) {
                EXPECT_LT(glm::distance(Middle(), point), 0.5f);
            }
            const Vec2 seen = Vec2(Control().mainCamera->WorldToScreen(point)) / Vec2(kScreenSize);
            EXPECT_TRUE(seen.x > 0.3f && seen.x < 0.7f && seen.y > 0.3f && seen.y < 0.7f)
                << seen.x << ", " << seen.y;
        }
    }
}

}  // namespace
}  // namespace game
