#pragma once

#include "engine/math/Math.h"
#include "game/Prelude.h"

namespace game {

/// How the lucky wheel turns: it speeds up for a second, slows down, creeps on at the least speed until
/// its prize is under the pointer, and drifts slowly while nobody spins it. Speeds are degrees a frame,
/// so the game's frame rate sets how fast it looks.
class WheelSpin {
public:
    static constexpr Seconds rotateTime = 1;  ///< Of speeding up.
    static constexpr float maxSpeedValue = 25;
    static constexpr float minSpeedValue = 2;
    static constexpr float kSlowing = 7;     ///< Degrees a frame less, each second.
    static constexpr float kArrived = 3;     ///< Degrees from the prize at which it stops.
    static constexpr float kDrift = 20;      ///< Degrees a second while idle.
    static constexpr Seconds kIdleTime = 5;  ///< Before the drift.
    static constexpr Seconds kLampStep = 0.2f;

    /// The rotation about z at which sector `index` stands under the pointer.
    static Quat StopRotation(int index);

    void Start(int index);
    /// One frame of `dt`, turning `rotation`. True in the frame in which the spin ends, where the
    /// rotation is exactly the prize's.
    bool Step(Quat& rotation, Seconds dt);
    /// Ends the spin at once, with the prize under the pointer.
    void Finish(Quat& rotation);
    bool IsTurning() const { return isTurning; }
    /// Which of the two lamps shines, by the time the spin had run in its last frame.
    bool IsFirstLampLit() const { return firstLampLit; }
    float Speed() const { return curSpeed; }

private:
    static void TurnClockwise(Quat& rotation, float degrees);

    Quat targetRotate = kNoRotation;
    float curSpeed = 0;  ///< Kept from one spin to the next.
    Seconds totalRotateTime = 0;
    Seconds autoRotateTime = kIdleTime;
    bool isTurning = false;
    bool firstLampLit = true;
};

}  // namespace game
