/*
 * Checks that the main camera is the running one enabled last, that one built inactive does not
 * count, and that an earlier camera takes over again until none is left.
 */
#include "engine/render/Camera.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, TheMainCameraIsTheRunningOneEnabledLast) {
    Node& street = Build(R"(<node><Camera/></node>)");
    Node& race = Build(R"(<node active="false"><Camera/></node>)");
    EXPECT_EQ(Camera::Main(), street.Get<Camera>());

    race.SetActive(true);
    EXPECT_EQ(Camera::Main(), race.Get<Camera>());
    race.Destroy();
    Step();
    EXPECT_EQ(Camera::Main(), street.Get<Camera>());
    street.Get<Camera>()->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
