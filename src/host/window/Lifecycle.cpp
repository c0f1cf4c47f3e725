/*
 * Steps the world by the uptime since the last frame, with `away` pairing each loss of focus with
 * one return.
 */
#include "host/window/Lifecycle.h"

#include <utility>

namespace host {

Lifecycle::Lifecycle(engine::World& world, DesktopApplication& application, Moment start)
    : world(world), application(application), lastFrame(start.uptime) {
    application.SetNow(start.wall);
}

void Lifecycle::Leave() {
    if (!std::exchange(away, true)) world.SetFocus(false);
}

void Lifecycle::Frame(Moment now) {
    const double elapsed = now.uptime - std::exchange(lastFrame, now.uptime);
    // Before SetNow, so that after a gap of 61 seconds focus is lost at the old time.
    if (elapsed > kLongestFrame) Leave();
    application.SetNow(now.wall);
    if (std::exchange(away, false)) world.SetFocus(true);
    world.Step(static_cast<engine::Seconds>(elapsed));
}

}  // namespace host
