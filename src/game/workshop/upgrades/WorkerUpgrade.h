#pragma once

#include "game/framework/buying/Offer.h"
#include "game/workshop/records/WorkerData.h"

namespace game {

struct WorkerLevelConfigBase;

/// Proficiency shortens a worker's jobs and skill raises their pay. Both enlarge the pocket.
enum class WorkerTrack { Proficiency, Skill };

/// The next level of one worker's proficiency or skill.
class WorkerUpgrade : public Offer {
public:
    WorkerUpgrade(std::shared_ptr<WorkerData> worker, WorkerTrack track)
        : worker(std::move(worker)), track(track) {}

    /// The row of the present level.
    const WorkerLevelConfigBase& Row() const;
    /// What the present level gives, as a fraction.
    float Benefit() const;
    /// The table's last row, where purchases end.
    bool IsAtTop() const;
    /// That, or the tuning values' limit, whichever comes first.
    bool IsShownAsTop() const;

    /// With the diamond upgrades' discount.
    BigNumber Price() const;
    Terms Ask() const override;
    /// Pays, saves and reports, or refuses and takes nothing.
    std::optional<Refusal> Buy() const;
    /// Brings the assistant's missions for this worker up to its level.
    void ReportLevel() const;

private:
    int& Index() const;

    std::shared_ptr<WorkerData> worker;
    WorkerTrack track;
};

}  // namespace game
