/*
 * Drives the main camera of a launched game with simulated drags, wheel turns and flicks, and
 * checks where its eye and the ground under the screen end up. Gestures go in through the shared
 * Input or the fixture's hand, frames are stepped so that the controller can react, and positions
 * are read back from the main camera. Many checks build on the height or place that the step
 * before left behind, so their order matters.
 */
#include "drive/Sight.h"
#include "game/data/GameConfig.h"
#include "game/framework/camera/CameraCtrl.h"
#include "game/framework/dialogs/Setting_UICtrl.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

const Vec2 kMiddle = kScreenSize / 2.0f;

class CameraTest : public GameTest {
protected:
    CameraTest() { LaunchStartedGame(); }

    static CameraCtrl& Control() { return *GameMgr::Instance().cameraCtrl; }
    static const CameraBound& Bounds() { return GameConfig::Instance().cameraBoundThree; }
    static Vec3 Eye() { return Control().mainCamera->GetNode().Position(); }
    // Follows the ray through the screen point to the plane y = 0. With an origin 50 high and a
    // direction y of -0.5 the factor is -100, and subtracting it goes 100 along the ray. The ray
    // must not run level, since its y is the divisor.
    static Vec3 GroundAt(Vec2 screen) {
        const Ray ray = Control().mainCamera->ScreenRay(screen);
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    }

    void Drag(Vec2 offset) { hand.Drag(drive::BareMapPoint().value_or(kMiddle), offset); }
    void ZoomAndRest(int notches) {
        hand.Zoom(notches);
        Run(1);
    }
    /// A drag to the right that lets go at full speed.
    void Flick() {
        // Each move is made after its frame's step, so the last of the three 20 pixel moves is
        // still unplayed at the release and the finger does not rest before it lets go.
        Vec2 finger = drive::BareMapPoint().value_or(kMiddle);
        Input::Current().PressPointer(0, finger);
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            Input::Current().MovePointer(0, finger += Vec2(20, 0));
        }
        Input::Current().ReleasePointer(0, finger);
        Step();
        Step();
    }
    /// Turns the wheel in every frame, so that the pinch does not end meanwhile.
    void Spin(float notchesPerFrame, int frames) {
        Input::Current().MovePointer(0, drive::BareMapPoint().value_or(kMiddle));
        for (int frame = 0; frame < frames; ++frame) {
            Input::Current().TurnWheel(notchesPerFrame);
            Step();
        }
    }
};

TEST_F(CameraTest, TheGroundAboutFollowsTheFingerAtEveryHeight) {
    for (const int notches : {0, 20, -9, -20}) {
        ZoomAndRest(notches);
        for (const Vec2 offset : {Vec2(100, 0), Vec2(-100, 0), Vec2(0, 100), Vec2(0, -100)}) {
            // Measured anew for every drag, so that the error of one does not add to the next. The
            // finger may go down elsewhere on the map, so the shift of this point is compared, not
            // its place under the finger.
            const Vec3 held = GroundAt(kMiddle);
            const float height = Eye().y;
            Drag(offset);
            const Vec2 moved = Vec2(Control().mainCamera->WorldToScreen(held)) - kMiddle;
            EXPECT_LT(glm::distance(moved, offset), 40) << "at height " << height;
            EXPECT_FLOAT_EQ(Eye().y, height);
        }
    }
}

TEST_F(CameraTest, TheWheelCrossesTheRangeInUnderTwentyNotchesAndScalesTheLabels) {
    ZoomAndRest(-20);
    EXPECT_FLOAT_EQ(Eye().y, Bounds().maxScale);
    EXPECT_FLOAT_EQ(Windows().SceneScale(), 0.4f);

    ZoomAndRest(14);
    EXPECT_GT(Eye().y, Bounds().minScale);
    // 14 notches from the top must stop short of the lower limit and these 6 more must reach it,
    // so crossing the range takes more than 14 and at most 20.
    ZoomAndRest(6);
    EXPECT_FLOAT_EQ(Eye().y, Bounds().minScale);
    EXPECT_FLOAT_EQ(Windows().SceneScale(), 0.8f);
}

TEST_F(CameraTest, BeyondALimitItGivesALittleAndSpringsBackOverTheSameGround) {
    const Vec3 watched = GroundAt(kMiddle);
    // First 12 notches in all, then 60: however hard the wheel is turned, the height stays above
    // four fifths of the limit.
    for (const int frames : {1, 5}) {
        Spin(12, frames);
        Step();
        EXPECT_LT(Eye().y, Bounds().minScale);
        EXPECT_GT(Eye().y, 0.8f * Bounds().minScale);
        Run(1);
        EXPECT_FLOAT_EQ(Eye().y, Bounds().minScale);
        EXPECT_LT(glm::distance(GroundAt(kMiddle), watched), 0.01f);
    }

    // The loop left the eye resting on the lower limit, so 3 notches push beyond it and 10 lead
    // back out. The spring must not pull the camera to the limit after that.
    Spin(1, 3);
    Spin(-1, 10);
    Run(1);
    EXPECT_GT(Eye().y, Bounds().minScale + 10) << "a pinch that turns back leaves the limit behind";
    EXPECT_LT(glm::distance(GroundAt(kMiddle), watched), 0.01f);
}

TEST_F(CameraTest, NoViewPassesTheEdgeOfTheScenery) {
    for (const int notches : {20, -20}) {
        ZoomAndRest(notches);
        // Each way is the one before it turned by 90 degrees, and the slant pushes along both axes
        // at once. 14 pulls of 350 pixels make 4900 in a row, enough to press against an edge and
        // stay there.
        for (const Vec2 way : {Vec2(1, 0.3f), Vec2(-0.3f, 1), Vec2(-1, -0.3f), Vec2(0.3f, -1)}) {
            for (int pull = 0; pull < 14; ++pull) Drag(glm::normalize(way) * 350.0f);
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
                const Vec3 seen = GroundAt(corner * kScreenSize);
                EXPECT_TRUE(seen.x > -75 && seen.x < 90 && seen.z > -100 && seen.z < 130)
                    << seen.x << ", " << seen.z;
            }
        }
    }
}

TEST_F(CameraTest, AFlickGlidesOnUntilItRunsOutOrIsCaught) {
    Flick();
    const Vec3 released = Eye();
    Run(1);
    const Vec3 rested = Eye();
    EXPECT_LT(rested.x, released.x - 2);
    Run(1);
    // Exact equality, because a glide that has run out must not creep any further.
    EXPECT_EQ(Eye(), rested);

    Flick();
    Input::Current().PressPointer(0, drive::BareMapPoint().value_or(kMiddle));
    Step();
    const Vec3 caught = Eye();
    Run(1);
    EXPECT_EQ(Eye(), caught);
}

TEST_F(CameraTest, GesturesOnAWindowOrInAnotherSceneLeaveItAlone) {
    const Vec3 start = Eye();
    Setting_UICtrl::Open();
    Run(1);
    Flick();
    ZoomAndRest(3);
    // The window goes before the comparison, so a gesture that was merely stored up while it was
    // open would still show.
    Windows().CloseAllUI();
    Run(1);
    EXPECT_EQ(Eye(), start);

    Data().gameState = GameState::RACING;
    Flick();
    ZoomAndRest(3);
    EXPECT_EQ(Eye(), start);
}

TEST_F(CameraTest, AScriptedMoveCentresItsPointBehindTheMaskAndCallsOnce) {
    int calls = 0;
    const Action arrive(kNoOwner, [&] {
        ++calls;
        EXPECT_TRUE(drive::FindActive("UIMask").empty());
    });
    const Vec3 first{0, 0, 30}, second{30, 0, -10};

    Control().MoveTo(first, 0.5f, arrive);
    EXPECT_FALSE(drive::BareMapPoint());
    // With no bare map point the flick falls back to the middle of the screen, where the mask
    // takes it, and the scripted move must still arrive exactly.
    Flick();
    Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(glm::distance(Control().GetMoveGoPos(), first), 0.01f);

    Control().MoveTo(Vec3(0), 0.5f, arrive);
    Run(0.2f);
    // Begins 0.2 seconds into a move that takes 0.5. Both moves owe their call, so the count goes
    // from 1 to 3.
    Control().MoveToBySmoothDamp(second, arrive, 0.2f);
    Run(3);
    EXPECT_EQ(calls, 3) << "the move that was cut short is not left waiting";
    EXPECT_LT(glm::distance(Control().GetMoveGoPos(), second), 0.06f);

    const Vec3 arrived = Eye();
    Drag({100, 0});
    EXPECT_NE(Eye(), arrived);
}

TEST_F(CameraTest, FollowingKeepsItsOffsetAndEndsWhateverElseMovedIt) {
    Node& car = Node::Create("Car");
    Flick();
    // The flick is still gliding when the follow begins. The end position is this start plus the
    // car's trip alone, so neither the glide nor the drag may add anything, not even after the
    // follow has stopped.
    const Vec3 start = Eye(), trip{5, 0, 8};
    Control().FollowTo(car);
    car.SetPosition(trip);
    Drag({100, 0});
    Run(1);
    Control().StopFollow();
    Run(1);
    EXPECT_LT(glm::distance(Eye(), start + trip), 0.01f);

    // Leaves the eye beyond the lower limit, so that a spring back is pending when the follow
    // starts.
    Spin(12, 2);
    Control().FollowTo(car);
    Run(1);
    const Vec3 following = Eye();
    Input::Current().TurnWheel(-3);
    Run(1);
    EXPECT_LT(glm::distance(Eye(), following), 0.01f) << "a spring back must not hand the gestures back";
}

}  // namespace
}  // namespace game
