/*
 * Pays for finished jobs straight through ServiceCheckout, with no car driven to a bay, and
 * compares the receipt with what really changed in the game. The fixture sets a job's worth in the
 * loaded tables, so the expected sums can be written as plain numbers. One test goes through the
 * four mixes of doubled checkout and automatic collection for a bay job, the other follows a
 * business job whose money leaves as an event.
 */
#include "game/workshop/cars/ServiceCheckout.h"

#include "game/data/PlayerData.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/missions/records/TaskScheduleData.h"
#include "game/support/WorkshopTest.h"

namespace game {
namespace {

/// A repair worth 150 on a car of grade B (10 % more), and 4 popularity. The business job borrows the
/// repair worker for these figures.
class Checkout : public WorkshopTest {
protected:
    // The relaunch has to come first: loading reads the tables anew and would undo the edits
    // below.
    Checkout() {
        ReopenWithoutTraffic();
        const WorkerData& worker = *Worker(REPAIR).workerData;
        Edit(worker.SkillRow()).MoneyPromotionRatio = 0;
        Edit(worker.ItemRow(0)).GetMoney = 150;
        Edit(worker.ItemRow(0)).GetPopularity = 4;
        Edit(GameConfigDataBase::Require<CarHandbookConfig>(1)).Grade = "B";
    }
    template <class Row>
    static Row& Edit(const Row& row) {
        // Writes into the loaded row itself, so the change reaches whatever reads that row until
        // the tables are loaded again.
        return const_cast<Row&>(row);
    }
    static std::int64_t Pocket() { return Worker(REPAIR).CurrentGold(); }
};

TEST_F(Checkout, ABayJobPaysThePocketOrTheWalletAndThePopularityCountsTheRepairAndSavesThem) {
    using Till = ServiceCheckout::Till;
    // Pocket, wallet and popularity are what a case adds, not totals. With doubling, 165 is paid
    // as two shares, which makes 330, and popularity goes from 4 to 8.
    const struct {
        bool doubleCheckout;
        bool autoCollect;
        std::int64_t pocket;
        std::int64_t wallet;
        int popularity;
    } cases[] = {{false, false, 165, 0, 4},
                 {true, false, 330, 0, 8},
                 {false, true, 0, 165, 4},
                 {true, true, 0, 330, 8}};

    Data().SetOfflineIncome(OfflineIncome::Settled);  // as once the offline window has gone: saves commit
    // Kept as a pointer, so that the count read after the payments is the live one.
    const auto repairs = Data().taskScheduleData->GetList().at(0);  // the book's first task asks for them
    const int repaired = repairs->current;
    std::int64_t pocket = Pocket();
    std::int64_t wallet = Cash();
    std::uint64_t popularity = Data().Popularity();
    for (const auto& c : cases) {
        GameMgr::Instance().SetAdDoubleCheckout(c.doubleCheckout);
        Data().playerData->isAutoGetMoney = c.autoCollect;
        int told = 0;
        const ServiceCheckout::Receipt paid = ServiceCheckout::PayBayJob(*Worker(REPAIR).workerData, {REPAIR},
                                                                         "1", {kNoOwner, [&] { ++told; }});
        EXPECT_EQ(paid.money, 165);
        EXPECT_EQ(paid.shares, c.doubleCheckout ? 2 : 1);
        EXPECT_EQ(paid.popularity, c.popularity);
        EXPECT_EQ(paid.till, c.autoCollect ? Till::Wallet : Till::Pocket);
        EXPECT_EQ(told, c.autoCollect ? 0 : 1) << "only a pocket that was filled is told";

        pocket += c.pocket;
        wallet += c.wallet;
        popularity += c.popularity;
        EXPECT_EQ(Pocket(), pocket);
        EXPECT_EQ(Cash(), wallet);
        EXPECT_EQ(Data().Popularity(), popularity);
    }

    // Four jobs add four repairs, although two of them were paid double, and the count stops at
    // the task's total.
    EXPECT_EQ(repairs->current, std::min(repaired + 4, repairs->total));

    Step();
    // A new launch has to bring the same sums back from the save.
    LaunchWithoutTraffic();
    EXPECT_EQ(Pocket(), pocket);
    EXPECT_EQ(Cash(), wallet);
    EXPECT_EQ(Data().Popularity(), popularity);
}

TEST_F(Checkout, ABusinessJobSendsItsSingleMoneyToThePlaceAndDoublesOnlyThePopularity) {
    GameMgr::Instance().SetAdDoubleCheckout(true);
    std::vector<UpdateMoneyData> piles;
    EventMgr::Instance().AddListener(EventName::UPDATA_MONEYDATA, &Data(),
                                     [&](const UpdateMoneyData& pay) { piles.push_back(pay); });
    const std::int64_t wallet = Cash();
    const std::uint64_t popularity = Data().Popularity();

    const ServiceCheckout::Receipt paid =
        ServiceCheckout::PayBusinessJob(*Worker(REPAIR).workerData, {REPAIR}, "1", WORK_SPACE::CANTEEN, 1);
    ASSERT_EQ(piles.size(), 1);
    // One share of 150 plus 10 %, though the double checkout is on; the doubling shows in the
    // popularity alone, as 2 × 4 = 8.
    EXPECT_EQ(piles[0].moneyCount, 165);
    EXPECT_EQ(piles[0].targetPlaceIndex, 1);
    EXPECT_EQ(piles[0].targeType, WORK_SPACE::CANTEEN);
    EXPECT_EQ(paid.till, ServiceCheckout::Till::Pile);
    EXPECT_EQ(Cash(), wallet);
    EXPECT_EQ(Pocket(), 0);
    EXPECT_EQ(Data().Popularity(), popularity + 8);
}

}  // namespace
}  // namespace game
