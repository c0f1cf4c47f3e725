/*
 * Compares the application's uptime with the reading taken at waking; without both readings there
 * is no room.
 */
#include "engine/task/FrameShare.h"

#include "engine/platform/Platform.h"

namespace engine {

FrameShare::FrameShare(Seconds share) : share(share), woke(Reading()) {}

bool FrameShare::HasRoom() const {
    const std::optional<double> now = Reading();
    return now && woke && *now - *woke < share;
}

std::optional<double> FrameShare::Reading() {
    return Platform::Current().application->Uptime();
}

}  // namespace engine
