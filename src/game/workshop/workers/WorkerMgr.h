#pragma once

#include "engine/scene/Component.h"
#include "game/framework/core/Singleton.h"

namespace game {

class WorkerCtrl;

/// Makes the workers, who stay below its node for as long as the scene lasts.
class WorkerMgr : public Component, public SceneSingleton<WorkerMgr> {
public:
    /// A new one, which its workspace then sets up.
    WorkerCtrl& GetWorker();
    /// The first whose pocket is full, looking at repair, wash, paint and performance in turn.
    Ref<WorkerCtrl> MoneyFullWorker() const;

private:
    void OnCreate() override;
};

}  // namespace game
