#pragma once

#include "engine/scene/Node.h"
#include "game/framework/motion/PathMover.h"

namespace game {

/// The base of everyone who walks along paths.
class RoleBase : public Component {
public:
    /// As the speed of a walk: the walker chooses.
    static constexpr float kOwnSpeed = -1;

    /// Here `speed` is not used: set it before, with `ChangeSpeed`.
    virtual void StartMove(const std::vector<Ref<Node>>& pathGo, Action call, bool isReverse = false,
                           float speed = kOwnSpeed);
    void ChangeSpeed(float speed) { spMove->ChangeSpeed(speed); }
    void Pause() { spMove->Pause(); }
    void Resume() { spMove->Resume(); }

    Ref<PathMover> spMove;
    float baseSpeed = 2;  ///< Before upgrades.
    float currSpeed = 2;

protected:
    /// An override calls this first.
    void OnCreate() override;
};

}  // namespace game
