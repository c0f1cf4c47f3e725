/*
 * Makes the compiler produce GameConfigDataBase::ReadConfigData for the row types of the game's
 * tables. Nothing runs here and the order of the lines has no effect; loading happens where the
 * functions are called. The headers of the rows and of the reader come together here because an
 * explicit instantiation needs the template's body and the complete row type. A new table needs
 * its header above and a line below.
 */
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/MultConfig.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/TableReader.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/data/tables/WorkshopTables.h"

namespace game {

// Every table has a line here, so that its reader is compiled once.

template void GameConfigDataBase::ReadConfigData<RepairConfig>();
// A row type may have only one such line in the whole program; a second one is an error.
template void GameConfigDataBase::ReadConfigData<PaintConfig>();
template void GameConfigDataBase::ReadConfigData<PerformanceConfig>();
template void GameConfigDataBase::ReadConfigData<WashConfig>();
template void GameConfigDataBase::ReadConfigData<GasConfig>();
template void GameConfigDataBase::ReadConfigData<RestaurantConfig>();
// The six service tables above each have a skill table of the same prefix in the lines from here
// on, so the two groups should be kept in step.
template void GameConfigDataBase::ReadConfigData<RepairSkillLvupConfig>();
template void GameConfigDataBase::ReadConfigData<PaintSkillLvupConfig>();
template void GameConfigDataBase::ReadConfigData<PerformanceSkillLvupConfig>();
template void GameConfigDataBase::ReadConfigData<WashSkillLvupConfig>();
template void GameConfigDataBase::ReadConfigData<GasSkillLvupConfig>();
template void GameConfigDataBase::ReadConfigData<RestaurantSkillLvupConfig>();
template void GameConfigDataBase::ReadConfigData<WorkerConfig>();
template void GameConfigDataBase::ReadConfigData<WorkerLevelUpConfig>();
template void GameConfigDataBase::ReadConfigData<WorkersSkillLevelConfig>();
// The saved testingWorkLv holds positions in this table, so taking rows from its end refuses saves
// that stand on them.
template void GameConfigDataBase::ReadConfigData<TestWorkLevelUpConfige>();
template void GameConfigDataBase::ReadConfigData<WorkerUnlockConfig>();
template void GameConfigDataBase::ReadConfigData<WorkShopBuildingLevelStar>();
template void GameConfigDataBase::ReadConfigData<ServiceCountConfig>();
template void GameConfigDataBase::ReadConfigData<ServiceUnlockConfig>();
template void GameConfigDataBase::ReadConfigData<SkillAnimConfig>();
template void GameConfigDataBase::ReadConfigData<ShengwanLv>();
template void GameConfigDataBase::ReadConfigData<CarQualityConfig>();

// Saves keep the levels of this table and the next as row positions. Adding rows at the end is
// harmless to them, but reordering changes what a stored level means.
template void GameConfigDataBase::ReadConfigData<GasStationConfig>();
template void GameConfigDataBase::ReadConfigData<AutoPartsMarketConfig>();
// Saved part levels find their row by an id made of 1_ and the level, so those ids must keep that
// form.
template void GameConfigDataBase::ReadConfigData<PartsConfig>();
template void GameConfigDataBase::ReadConfigData<BillBoardConfig>();
template void GameConfigDataBase::ReadConfigData<ChangeBillBoardNameConfig>();
template void GameConfigDataBase::ReadConfigData<OperationCenterConfig>();
template void GameConfigDataBase::ReadConfigData<CarShowUnLookConfig>();
template void GameConfigDataBase::ReadConfigData<BoothPropConfig>();
template void GameConfigDataBase::ReadConfigData<VisitorConfig>();
template void GameConfigDataBase::ReadConfigData<VipVisitorConfig>();
template void GameConfigDataBase::ReadConfigData<VisitorSpawConfig>();
template void GameConfigDataBase::ReadConfigData<VisitorWordConfig>();
template void GameConfigDataBase::ReadConfigData<BuffConfig>();

// Saved missions point at these rows by position but saved daily tasks point at theirs by id, so
// here the order matters and in the next table the ids do.
template void GameConfigDataBase::ReadConfigData<MissionConfig>();
template void GameConfigDataBase::ReadConfigData<DailyConfig>();
template void GameConfigDataBase::ReadConfigData<AchievementConfig>();
template void GameConfigDataBase::ReadConfigData<MilepostConfig>();
template void GameConfigDataBase::ReadConfigData<TaskAssistantConfig>();
template void GameConfigDataBase::ReadConfigData<ShengwanfRewardConfig>();
template void GameConfigDataBase::ReadConfigData<TiaozhanRewardConfig>();
template void GameConfigDataBase::ReadConfigData<TaskScheduleConfig>();
// The number of rows is the highest curRewordStage that a save may hold.
template void GameConfigDataBase::ReadConfigData<TaskScheduleProgressRewordConfig>();
template void GameConfigDataBase::ReadConfigData<LoginConfig>();
template void GameConfigDataBase::ReadConfigData<LuckyTurntableDiamondConcumeConfig>();
template void GameConfigDataBase::ReadConfigData<LuckyTurntableRewordConfig>();

template void GameConfigDataBase::ReadConfigData<DiamondConfig>();
template void GameConfigDataBase::ReadConfigData<DiamondShopBuyConfig>();
template void GameConfigDataBase::ReadConfigData<RewardShopBuyConfig>();
template void GameConfigDataBase::ReadConfigData<VipShopBuyConfig>();

// Its row count is taken as the number of cars when a save is checked, so removing rows can make
// stored car indexes and ids invalid.
template void GameConfigDataBase::ReadConfigData<AutoGuideConfig>();
template void GameConfigDataBase::ReadConfigData<CarHandbookConfig>();
// Each saved itemLevelIndex has to be a position in this table.
template void GameConfigDataBase::ReadConfigData<CarLevelUpConfig>();
template void GameConfigDataBase::ReadConfigData<RaceCarConfig>();
template void GameConfigDataBase::ReadConfigData<CityRacingBattleConfig>();

template void GameConfigDataBase::ReadConfigData<UsedCarConfig>();
template void GameConfigDataBase::ReadConfigData<UseCarTaskConfig>();
template void GameConfigDataBase::ReadConfigData<UseCarTaskChatConfig>();
template void GameConfigDataBase::ReadConfigData<TaskConfig>();
template void GameConfigDataBase::ReadConfigData<TaskDialogConfig>();
template void GameConfigDataBase::ReadConfigData<EntrustTaskDialogConfig>();
template void GameConfigDataBase::ReadConfigData<TaskCardInfoConfig>();
template void GameConfigDataBase::ReadConfigData<TaskCarNumConfig>();
template void GameConfigDataBase::ReadConfigData<DialogueConfig>();

// A row type whose header is not included fails right here, while a forgotten line may show only
// when the program is linked.
template void GameConfigDataBase::ReadConfigData<MultConfig>();

}  // namespace game
