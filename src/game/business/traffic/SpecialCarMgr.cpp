#include "game/business/traffic/SpecialCarMgr.h"

namespace game {

void SpecialCarMgr::OnCreate() {
    if (!BecomeInstance()) GetNode().Destroy();
}

void SpecialCarMgr::Tick() {
    updateTime -= Time::Delta();
    if (updateTime > 0) return;
    updateTime = kGap;
    if (specialCarList.empty()) return;
    // Out of the queue first: the action may queue the next one.
    const Action action = std::move(specialCarList.front());
    specialCarList.pop_front();
    action();
}

}  // namespace game
