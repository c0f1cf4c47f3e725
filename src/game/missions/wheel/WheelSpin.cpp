#include "game/missions/wheel/WheelSpin.h"

#include <cmath>

namespace game {

namespace {

constexpr float kFirstSector = -30;
constexpr float kSector = 60;

}  // namespace

Quat WheelSpin::StopRotation(int index) {
    return FromEuler({0, 0, kFirstSector + kSector * static_cast<float>(index)});
}

void WheelSpin::Start(int index) {
    targetRotate = StopRotation(index);
    isTurning = true;
}

bool WheelSpin::Step(Quat& rotation, Seconds dt) {
    if (!isTurning) {
        autoRotateTime = std::max(autoRotateTime - dt, 0.0f);
        if (autoRotateTime == 0) TurnClockwise(rotation, kDrift * dt);
        return false;
    }
    totalRotateTime += dt;
    firstLampLit = static_cast<int>(std::floor(totalRotateTime / kLampStep)) % 2 == 0;
    if (totalRotateTime < rotateTime) {
        if (curSpeed < maxSpeedValue) curSpeed += 1;
        TurnClockwise(rotation, curSpeed);
        return false;
    }
    // Held at the least speed, which a long frame would otherwise pass, so that the wheel always
    // reaches its prize; at that speed it cannot step over the stopping band.
    if (curSpeed > minSpeedValue) curSpeed = std::max(curSpeed - kSlowing * dt, minSpeedValue);
    TurnClockwise(rotation, curSpeed);
    if (curSpeed > minSpeedValue || Angle(rotation, targetRotate) >= kArrived) return false;
    Finish(rotation);
    return true;
}

void WheelSpin::Finish(Quat& rotation) {
    rotation = targetRotate;
    isTurning = false;
    totalRotateTime = 0;
    autoRotateTime = kIdleTime;
}

void WheelSpin::TurnClockwise(Quat& rotation, float degrees) {
    rotation = glm::normalize(rotation * FromEuler({0, 0, -degrees}));
}

}  // namespace game
