/*
 * Gives the node a PathMover on creation and passes walks to it; while `IsAlive()` is false, a
 * walk is dropped.
 */
#include "game/framework/motion/RoleBase.h"

namespace game {

void RoleBase::OnCreate() {
    spMove = GetNode().GetOrAdd<PathMover>();
    spMove->Init();
    spMove->ChangeSpeed(currSpeed);
}

void RoleBase::StartMove(const std::vector<Ref<Node>>& pathGo, Action call, bool isReverse, float /*speed*/) {
    if (IsAlive()) spMove->CreateRoadPath(pathGo, std::move(call), isReverse);
}

}  // namespace game
