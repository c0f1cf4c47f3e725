#pragma once

#include "game/workshop/upgrades/WorkerUpgrade.h"

/// Which missions and schedule tasks hear of each purchase in the workshop.
namespace game::UpgradeReports {

// Where a worker or tester stands; safe to repeat
void WorkerLevel(const WorkerData& worker, WorkerTrack track, int stage, int level);
void TesterLevel(int tester, int stage, int level);

// Once for each purchase
void WorkerLevelBought(WorkerTrack track);
void TesterLevelBought();
void ItemLearned(const WorkerData& worker);
void ItemLevelled(const WorkerData& worker, int itemIndex);
/// At the payment, when the new place is not yet counted.
void PlaceOrdered(WORK_SPACE space);
/// When its countdown ends.
void PlaceOpened(WORK_SPACE space);

}  // namespace game::UpgradeReports
