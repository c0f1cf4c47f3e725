#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// Spaces out the cars that come onto the road: the actions handed to it run one a second at most, in
/// the order they came.
class SpecialCarMgr : public Component, public SceneSingleton<SpecialCarMgr> {
public:
    static constexpr Seconds kGap = 1;

    void AddCarAction(Action action) { specialCarList.push_back(std::move(action)); }
    std::size_t Waiting() const { return specialCarList.size(); }

private:
    void OnCreate() override;
    void Tick() override;

    std::deque<Action> specialCarList;
    Seconds updateTime = kGap;
};

}  // namespace game
