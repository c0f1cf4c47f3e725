#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/panels/HoldRepeat.h"
#include "game/workshop/upgrades/WorkerUpgrade.h"

namespace game {

/// The card on the upgrade panel's staff page that shows and sells a worker's proficiency or skill.
class WorkerLevelCard : public UICtrl {
public:
    void Init(std::shared_ptr<WorkerData> worker, WorkerTrack shownTrack);
    /// Whether a level bought here began a new stage.
    bool HasStageRisen() const;

    Action onPressed;  ///< Whether or not that buys anything.
    Action onBought;

private:
    void OnCreate() override;
    void Tick() override;
    void Refresh();
    void OnLevelUp();

    std::optional<WorkerUpgrade> upgrade;
    WorkerTrack track = WorkerTrack::Proficiency;
    int firstStage = 0;
    HoldRepeat hold;
};

}  // namespace game
