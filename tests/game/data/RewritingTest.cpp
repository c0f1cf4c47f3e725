/*
 * Changes each saved record at random, saves it after every change and compares the stored text
 * with a full writing of the record. The two Shaker specialisations teach the random changer about
 * amounts and table rows, which ShakeAndSave then relies on for the records that contain them. One
 * generator with a fixed seed runs through all sections, so a run can be repeated, but adding or
 * moving a section alters the changes made in those after it.
 */
#include "game/data/save/AllRecords.h"
#include "game/data/save/SaveUtil.h"
#include "game/support/DataTest.h"
#include "support/ShakenValues.h"

namespace engine {

template <>
struct Shaker<game::BigNumber> {
    static void Shake(game::BigNumber& amount, std::mt19937_64& chance) {
        // Between 0 and 3 groups of 0 to 999 each, with the sign carried by the last group alone.
        amount.groups.resize(Pick(chance, 4));
        for (int& group : amount.groups) group = static_cast<int>(Pick(chance, 1000));
        if (!amount.groups.empty() && Pick(chance, 4) == 0) amount.groups.back() = -amount.groups.back();
    }
};

template <std::derived_from<game::GameConfigDataBase> Row>
struct Shaker<const Row*> {
    static void Shake(const Row*& row, std::mt19937_64& chance) {
        const std::vector<const Row*>& rows = game::GameConfigDataBase::GetConfigDatas<Row>();
        // Points only at rows of the loaded table or at nothing, and never alters a row. The check
        // for an empty table comes first, as there would be no index to pick.
        row = rows.empty() || Pick(chance, 4) == 0 ? nullptr : rows[Pick(chance, rows.size())];
    }
};

}  // namespace engine

namespace game {
namespace {

class RewritingTest : public DataTest {
protected:
    /// Changes the section's record at random and saves it each time: the store must then hold the
    /// text that a full writing of the record gives.
    template <class Record>
    void ShakeAndSave(std::string_view section) {
        Record record = SaveUtil::LoadData<Record>(section);
        for (int step = 0; step < 300; ++step) {
            // Picks 0, 1 or 2 changes; with 0 the same record is saved again and the stored text
            // must still be complete.
            for (std::size_t shakes = Pick(chance, 3); shakes > 0; --shakes) Shake(record, chance);
            SaveUtil::SaveData(section, record);
            // The same record is saved over its earlier text each time, so anything left over from
            // a previous step shows up as a difference.
            ASSERT_EQ(machine.saves->Read(SaveUtil::KeyOf(section)), ToJsonText(record))
                << section << " at step " << step;
        }
    }

    std::mt19937_64 chance{20261230};
};

TEST_F(RewritingTest, EverySavedRecordChangedAtRandomIsStoredAsItsFullText) {
    // Loads the tables first, without which the row pointers could only be shaken to null.
    Load();
    // The list is kept by hand, so a record is covered only if it has a line here; plain counts
    // such as DIAMOND are not among them.
    ShakeAndSave<PlayerData>(SavePath::PLAYER_DATA);
    ShakeAndSave<WorkshopData>(SavePath::WORKSHOP);
    ShakeAndSave<AssistantData>(SavePath::ASSISTANT_DATA);
    ShakeAndSave<BigNumber>(SavePath::MONEY);
    ShakeAndSave<SpaceParking>(SavePath::SPACEPARKING);
    ShakeAndSave<UnlockCdData>(SavePath::UNLOCK_CD_DATA);
    ShakeAndSave<NightTimeData>(SavePath::NIGHTTIME_DATA);
    ShakeAndSave<AdData>(SavePath::ADDATA_DATA);
    ShakeAndSave<AutomarketData>(SavePath::AUTOMARKET);
    ShakeAndSave<TaskData>(SavePath::TASK_DATA);
    ShakeAndSave<UsedCarBusinessData>(SavePath::USEDCARBUSINESS_DATA);
    ShakeAndSave<CarLevelUpdaData>(SavePath::CARLEVELUP_DATA);
    ShakeAndSave<ShopData>(SavePath::SHOP_DATA);
    ShakeAndSave<OtherBuildData>(SavePath::OTHERBUILD_DATA);
    ShakeAndSave<CarShowData>(SavePath::CARSHOW_DATA);
    ShakeAndSave<VisitorInfoData>(SavePath::VISITOR_DATA);
    ShakeAndSave<OperationCenterData>(SavePath::OPERATIONCENTER_DATA);
    ShakeAndSave<BillBoardData>(SavePath::BILLBOARD_DATA);
    ShakeAndSave<CanteenData>(SavePath::CANTEEN_DATA);
    ShakeAndSave<GasStationData>(SavePath::GASSTATION_DATA);
    ShakeAndSave<TaskRewardData>(SavePath::TASKREWARD_DATA);
    ShakeAndSave<TaskScheduleData>(SavePath::TASK_SCHEDULE_DATA);
    ShakeAndSave<LoginData>(SavePath::LOGIN_DATA);
    ShakeAndSave<DailyData>(SavePath::DAILY_DATA);
    ShakeAndSave<MissionData>(SavePath::MISSION_DATA);
    ShakeAndSave<MilepostData>(SavePath::MILEPOST_DATA);
    ShakeAndSave<AchieveMentData>(SavePath::ACHIEVEMENT_DATA);
    ShakeAndSave<LuckyData>(SavePath::LUCKY_DATA);
}

}  // namespace
}  // namespace game
