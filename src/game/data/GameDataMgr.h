#pragma once

#include <map>

#include "engine/math/Color.h"
#include "engine/task/Task.h"
#include "game/data/GameConfig.h"
#include "game/data/GameTypes.h"
#include "game/data/PlayerData.h"
#include "game/data/save/Saved.h"
#include "game/data/tables/GameConfigDataBase.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/money/BigNumber.h"

namespace game {

// Rows, from game/data/tables
struct AchievementConfig;
struct AutoGuideConfig;
struct AutoPartsMarketConfig;
struct CarHandbookConfig;
struct CarLevelUpConfig;
struct DialogueConfig;
struct DiamondConfig;
struct GasStationConfig;
struct MilepostConfig;
struct MissionConfig;
struct RaceCarConfig;
struct SkillLvupConfigBase;
struct TaskAssistantConfig;
struct TestWorkLevelUpConfige;
struct UseCarTaskChatConfig;
struct UseCarTaskConfig;
struct UsedCarConfig;
struct WorkerLevelUpConfig;
struct WorkersSkillLevelConfig;
struct WorkshopConfigBase;

// Saved records, each in its feature's folder
struct AchieveMentData;
struct AdData;
struct AssistantData;
struct AutomarketData;
struct BillBoardData;
struct CanteenData;
struct CarLevelUpdaData;
struct CarShowData;
struct DailyData;
struct GasStationData;
struct LoginData;
struct MilepostData;
struct MissionData;
struct NightTimeData;
struct OperationCenterData;
struct OtherBuildData;
struct ShopData;
struct SpaceParking;
struct TaskData;
struct TaskRewardData;
struct TaskScheduleData;
struct UnlockCdData;
struct UsedCarBusinessData;
struct VisitorInfoData;
struct WorkshopData;

template <class Row>
using Rows = std::vector<const Row*>;
/// Rows by one of their columns, each group in table order.
template <class Row>
using RowGroups = std::map<int, Rows<Row>>;

/// Which cars the check scene shows.
struct BuyCarData {
    int carIndex = 0;
    int buylistType = 0;
    std::string TaskID;
};

/// How far the income of the player's last absence has got.
enum class OfflineIncome { Unchecked, Uncollected, Settled };

/// Owns the player's state, which `GameMgr`'s scene shows: the currencies, every saved record, and
/// the tables in everyday use.
///
/// What a frame saves is one transaction, and once the opening tutorial has ended a frame that saved
/// anything ends with the full save. So a price and what it bought always last together.
class GameDataMgr : public Singleton<GameDataMgr> {
public:
    static constexpr Seconds clickTime = 0.1f;  ///< Between the repeats of a held button.
    static constexpr Seconds initTime = 1;      ///< Before its first repeat.
    static constexpr int clearTimeNum = 180;
    static constexpr int updateTimeNum = 360;
    static constexpr Seconds carInterval = 6;
    static constexpr int levelTwoTester = 20;
    static constexpr Color redColor = Color::Hex(0xE84C3D);  ///< Of a price that the player cannot pay.

    // Seconds that each ad bonus lasts
    static constexpr int AdDoubleCheckoutTimeNum = 120;
    static constexpr int AdTeamTimeNum = 120;
    static constexpr int AdSelfDrivingTimeNum = 120;

    GameDataMgr();

    // Currencies. Each change saves its section and raises its event.
    const BigNumber& Money() const { return money; }
    std::uint64_t Popularity() const { return popularity; }
    std::int64_t Diamond() const { return diamond; }
    std::int64_t CarPart3() const { return carPart3; }

    /// The way for all income: it also counts for the money missions and analytics.
    void EarnMoney(const BigNumber& amount);
    void EarnMoney(std::int64_t amount);
    /// Takes what there is. Purchases spend through `Wallet::Pay`, once their check has passed.
    void SpendMoney(const BigNumber& price);
    void SpendMoney(std::int64_t price);
    /// Counts as nothing earned. A negative total is stored as 0.
    void SetMoney(BigNumber total);
    void SetPopularity(std::uint64_t total);
    void SetDiamond(std::int64_t total);
    void SetCarPart3(std::int64_t total);

    // For rewards whose counter animates by itself: these add and save, but raise no event.
    void CreditPopularity(std::int64_t amount);
    /// Counts for the diamond missions.
    void CreditDiamond(std::int64_t amount);
    void CreditCarPart3(std::int64_t amount);

    // The player level, which follows from the popularity
    /// The most popularity there can be: far beyond the top level, and no more is counted.
    static std::uint64_t PopularityReach();
    int Level() const;
    /// From 0 to 1.
    float LevelPrg() const;
    /// Such as "20/150"; empty at the top level.
    std::string LevelPrgStr() const;

    // Service items by kind; null or 0 for a kind or id without rows
    static const SkillLvupConfigBase* GetSkillConfig(SERVICE_TYPE type, const std::string& id);
    /// The four bays only.
    static const WorkshopConfigBase* GetShopConfig(SERVICE_TYPE type, const std::string& id);
    /// The canteen's and the gas station's too.
    static Rows<WorkshopConfigBase> Items(SERVICE_TYPE type);
    static int ItemsCount(SERVICE_TYPE type);
    static int ItemsCountByBuildingLevel(SERVICE_TYPE type, int level);
    /// The item's highest level; -1 when it has none.
    static int GetSkillLevelupMax(SERVICE_TYPE type, int skillId);

    // Other lookups
    static CarQuality StringToQuality(std::string_view grade);
    static float TestingWorkerConsume(int stage);
    float GetMoneyByPopularty() const;
    float UsedCarByPopularity() const;
    /// The last car of the run from the first that the popularity reaches.
    int UsedcarMaxCarIndex() const;
    /// Whether a car has come within reach and its tip has not been shown.
    bool HasCarhandbookTips() const;
    /// What a car would pay that visited an average bay of each kind.
    std::int64_t Average() const;
    TrafficFlowFromTime TrafficFlow() const;
    /// Seconds of construction left. A kind without a countdown reads 0 and ignores writes.
    int GetUnlockCD(WORK_SPACE space) const;
    void SetUnlockCD(WORK_SPACE space, int seconds);

    // Loading
    /// Reads the tables, as many a frame as `kLoadingShare` of it allows, then the save. A bad table ends
    /// the program with an error.
    Task LoadConfigs();
    /// The same within this call; it throws what goes wrong.
    void LoadAtOnce();
    bool IsLoaded() const { return isInitData; }

    // Saving. Nothing is saved before loading has finished.
    /// The full save, once the opening tutorial has ended, as at a leaving: it stamps `lastOffTime`.
    /// The one that ends a frame stamps it only when the frame commits anything.
    void SaveGame();
    /// Until it is `Settled` nothing becomes lasting, so a crash returns to before the absence, and
    /// `lastOffTime` moves only when the player leaves it `Uncollected`. Loading a save that is past
    /// the opening tutorial makes it `Unchecked`.
    void SetOfflineIncome(OfflineIncome state);
    OfflineIncome GetOfflineIncome() const { return offlineIncome; }
    /// Commits the full save and makes it the last good copy, if it passes the checks of a load. Play
    /// does this every few minutes and at a clean quit, so that a fallback loses little.
    void KeepGoodCopy();

    void SaveMoney();
    void SavePopularity();
    void SaveCarpart();
    void SaveDiamond();
    void SavePlayerResData();  ///< The four currencies.
    void SavePlayerData();
    void SaveWorkshopData();
    void SaveAutomarketData();
    void SaveTaskRewardData();
    void SaveUsedcarBusinessData();
    void SaveTaskData();
    void SaveVisitorData();
    void SaveOperationCenterData();
    void SaveNightTimeData();
    void SaveShopData();
    void SaveBillBoardData();
    /// The car show's slots; the frame's full save adds the build countdown with its time stamp.
    void SaveCarShowData();
    void SaveADData();
    void SaveCanteenData();
    void SaveGasStationData();
    void SaveOtherBuildData();  ///< The side buildings: built, level and pile.
    void SaveUnlockCdData();    ///< The countdowns of the constructions.
    void SaveWorkspaceDatas();  ///< The cars in all places.

    // The owners of the places set these; each copies its places' states into their record for a save.
    // A fault in one does not cut the full save short.
    Action copyWorkspaceStates;
    Action copyCanteenStates;
    Action copyGasStationStates;

    GameState gameState = GameState::LOADING;
    BuyCarData usedCarBuyData;
    int configCount = 0;  ///< Loading has finished when this reaches `configTotal`.
    static constexpr int configTotal = 22;
    /// Of each frame's time, what loading may take; the rest draws the loading screen.
    static constexpr Seconds kLoadingShare = kFrameTime * 3 / 4;

    // Saved records
    Saved<PlayerData> playerData;
    Saved<WorkshopData> workshopData;
    Saved<SpaceParking> spaceParking;
    Saved<UnlockCdData> unlockCdData;
    Saved<NightTimeData> nightTimeData;
    Saved<AdData> adData;
    Saved<AutomarketData> automarketData;
    Saved<TaskRewardData> taskRewardData;
    Saved<LoginData> loginData;
    ConstSaved<CarLevelUpdaData> carLevelUpDatas;  ///< Play only reads it.
    Saved<OtherBuildData> otherBuildData;
    Saved<DailyData> dailyData;
    Saved<MissionData> missionData;
    Saved<MilepostData> milepostData;
    Saved<AchieveMentData> achieveMentData;
    Saved<CarShowData> carShowData;
    Saved<AssistantData> assistantData;
    Saved<UsedCarBusinessData> usedCarBusinessData;
    Saved<GasStationData> gasStationData;
    Saved<CanteenData> canteenData;
    Saved<TaskData> taskData;
    Saved<VisitorInfoData> visitorData;
    Saved<TaskScheduleData> taskScheduleData;
    Saved<OperationCenterData> operationCenterData;
    Saved<ShopData> shopData;
    Saved<BillBoardData> billBoardData;

    // Tables
    Rows<TestWorkLevelUpConfige> testWorkLevelUpConfiges;
    Rows<GasStationConfig> gasStationConfigs;
    Rows<AutoPartsMarketConfig> autoPartsMarketConfigs;
    Rows<DiamondConfig> diamondConfigs;
    Rows<AutoGuideConfig> autoGuideConfigs;
    Rows<CarHandbookConfig> carHandbookConfigs;
    Rows<MissionConfig> missionConfigs;
    Rows<TaskAssistantConfig> taskAssistantConfigs;
    Rows<MilepostConfig> milepostConfigs;
    Rows<RaceCarConfig> raceCarConfigs;
    Rows<CarLevelUpConfig> carLevelUpConfigs;
    Rows<AchievementConfig> achievementConfigs;
    Rows<DialogueConfig> dialogueConfigs;
    // By worker id + 1
    RowGroups<WorkerLevelUpConfig> workerLevelUpConfigs;
    RowGroups<WorkersSkillLevelConfig> workersSkillLevelConfigs;
    // By their `type`
    RowGroups<UsedCarConfig> usedCarConfig;
    RowGroups<UseCarTaskChatConfig> usedCarChatConfig;
    RowGroups<UseCarTaskConfig> useCarTaskConfig;

    // Derived at the end of loading
    std::vector<std::string> allCarModelNames;
    std::vector<std::string> carNames;
    std::vector<int> allSkills;  ///< The `SkillCode` of every item of the four bays.
    std::map<GUIDE_NEED_POPULARITY, int> unlockSpecialNeedPopularity;
    std::map<SERVICE_TYPE, std::vector<std::string>> effectNames;  ///< The damage that a car can show.

    // The faces that a car can make
    std::vector<int> leaveExpressionIndex{3, 4};
    std::vector<int> unrepairExpressionIndex{3, 5, 9};
    std::vector<int> perfectExpressionIndex{6, 7, 8};
    std::vector<int> inExpressionIndex{2, 4, 5};

private:
    struct LoadStep;

    std::vector<LoadStep> LoadSteps();
    void InitDatas();
    /// Loads every section, falling back on the last good copy of a damaged save.
    void GetPlayerData();
    void LoadSections();
    /// Cancels the ad bonuses when the clock has been turned back.
    void CheckTimeIsCheat();
    void StoreDiamond(std::int64_t total);
    template <class Record>
    void SaveRecord(std::string_view section, const Saved<Record>& record) const;
    template <class Record>
    void SaveRecord(std::string_view section, const ConstSaved<Record>& record) const;
    /// When the full save stamps `lastOffTime`.
    enum class Stamp { Always, WithChanges };
    void FullSave(Stamp stamp);
    void KeepGoodCopy(Stamp stamp);
    void FinishTransaction();

    BigNumber money;
    std::uint64_t popularity = 0;
    std::int64_t diamond = 0;
    std::int64_t carPart3 = 0;
    bool isInitData = false;
    OfflineIncome offlineIncome = OfflineIncome::Settled;
    DateTime goodCopyTime;
};

}  // namespace game
