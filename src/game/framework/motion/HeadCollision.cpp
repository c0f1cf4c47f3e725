/*
 * Queues cars by the contact of one car's nose with another's body. Touching a body lists this car
 * in `hitMs` of the one ahead and, as a rule, pauses it; leaving the body takes it off that list
 * and restarts it after a short delay. While `isIn` is set, a timer also runs that switches the
 * nose off and drives the car on.
 */
#include "game/framework/motion/HeadCollision.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/framework/motion/BodyCollision.h"

namespace game {
namespace {

constexpr Seconds kPatience = 1.5f;
constexpr Seconds kReactionTime = 0.2f;

}  // namespace

void HeadCollision::StopForce() {
    if (const auto mover = Mover()) mover->isIn = false;
    GetNode().Get<BoxCollider>()->SetEnabled(true);
    forcedResume.Stop();
}

void HeadCollision::OnTriggerEnter(BoxCollider& other) {
    const Ref<PathMover> mover = Mover();
    if (!mover || !IsCarBody(other)) return;

    if (const auto ahead = other.GetNode().GetInParents<PathMover>()) {
        ahead->hitMs.push_back(mover);
        // Nose to body both ways: the second to touch drives on, which parts them.
        if (std::ranges::count(mover->hitMs, ahead) > 0) return;
    }
    mover->Pause();
    // A restart still pending from an earlier contact would drive the car into this one.
    delayedResume.Stop();
    // Further contacts do not restart a timer that is already running.
    if (mover->isIn && !forcedResume.IsRunning()) forcedResume = DelayCall(kPatience, [this] { ForceOn(); });
}

void HeadCollision::OnTriggerExit(BoxCollider& other) {
    const Ref<PathMover> mover = Mover();
    if (!mover || !IsCarBody(other)) return;

    forcedResume.Stop();
    delayedResume.Stop();
    delayedResume = DelayCall(kReactionTime, [mover] {
        if (mover) mover->Resume();
    });
    if (const auto ahead = other.GetNode().GetInParents<PathMover>()) std::erase(ahead->hitMs, mover);
}

void HeadCollision::ForceOn() {
    // The nose stays off until the trip ends or `StopForce` turns it on again.
    GetNode().Get<BoxCollider>()->SetEnabled(false);
    if (const auto mover = Mover()) mover->Resume();
}

Ref<PathMover> HeadCollision::Mover() const {
    return GetNode().GetInParents<PathMover>();
}

}  // namespace game
