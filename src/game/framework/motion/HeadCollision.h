#pragma once

#include "game/framework/motion/PathMover.h"

namespace game {

/// On a car's "headTrigger": stops the car while its nose touches another car. In the workshop a car
/// that stays blocked forces its way on, so that no two block each other for good.
class HeadCollision : public Component {
public:
    /// The car has left the workshop, and from now on waits for as long as it takes.
    void StopForce();

private:
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerExit(BoxCollider& other) override;
    void ForceOn();
    Ref<PathMover> Mover() const;

    TaskHandle delayedResume;
    TaskHandle forcedResume;
};

}  // namespace game
