#pragma once

#include "game/data/save/AllRecords.h"

namespace game {

// Each throws `DamagedSave` when a loaded record has a list that is too short, or an index or id that
// leads nowhere. They reject only what the game could not run on, since a refusal costs the player
// everything after the last good copy. A record without one has nothing of the kind.

/// As the player's money.
void CheckRecord(const BigNumber& money);
void CheckRecord(const PlayerData& record);
void CheckRecord(const WorkshopData& record);
void CheckRecord(const SpaceParking& record);
void CheckRecord(const CanteenData& record);
void CheckRecord(const GasStationData& record);
void CheckRecord(const OtherBuildData& record);
void CheckRecord(const CarShowData& record);
void CheckRecord(const MissionData& record);
void CheckRecord(const DailyData& record);
void CheckRecord(const MilepostData& record);
void CheckRecord(const AssistantData& record);
void CheckRecord(const TaskScheduleData& record);
void CheckRecord(const LoginData& record);
void CheckRecord(const LuckyData& record);
void CheckRecord(const TaskData& record);
void CheckRecord(const UsedCarBusinessData& record);
void CheckRecord(const AutomarketData& record);
void CheckRecord(const CarLevelUpdaData& record);

}  // namespace game
