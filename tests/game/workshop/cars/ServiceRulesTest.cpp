/*
 * Checks the rules that decide what a customer wants, which car comes, how long a job takes and
 * what it earns. The tests load a started game, set a few table figures so that the result can be
 * worked out by hand, and ask ServiceRules, a worker or the workshop for it. Whole tables are
 * replaced before loading, single rows after it, because loading reads the tables.
 */
#include "game/workshop/cars/ServiceRules.h"

#include "game/data/tables/CarTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/services/ads/AdData.h"
#include "game/support/DataTest.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/buffs/BuffMgr.h"
#include "game/workshop/records/WorkshopData.h"

namespace game {
namespace {

using enum SERVICE_TYPE;

class Services : public DataTest {
protected:
    static std::vector<SERVICE_TYPE> DrawKinds() {
        std::vector<SERVICE_TYPE> kinds;
        for (const auto& service : ServiceRules::DrawServices()) kinds.push_back(service->serviceType);
        return kinds;
    }
    // A task entry that names the car is what makes its model count as collected.
    static void Collect(int carId) {
        Data().taskData->tasks.push_back(std::make_shared<TaskFinshInfo>(TaskFinshInfo{.carId = carId}));
    }
    /// A row that the test may change.
    template <class Row>
    static Row& Edit(const Row& row) {
        return const_cast<Row&>(row);
    }
};

TEST_F(Services, RepairComesFirstAndTheRestAreStaffedKindsInWorkingOrder) {
    // Each row puts its whole weight on three services, so a shorter draw can come only from the
    // cap.
    UseTable("ServiceCountConfig", "id,Count,One,Two,Three\n1,1,0,0,1\n2,2,0,0,1\n3,3,0,0,1\n4,4,0,0,1\n");
    LoadStartedGame();
    EXPECT_EQ(DrawKinds(), std::vector{REPAIR}) << "a count beyond the staffed kinds is capped";
    Data().workshopData->AddWorker(WASH);
    EXPECT_EQ(DrawKinds(), (std::vector{REPAIR, WASH}));

    Data().workshopData->AddWorker(PAINT);
    Data().workshopData->AddWorker(PERFORMANCE);
    std::set<std::vector<SERVICE_TYPE>> drawn;
    // With repair fixed, two of the other three kinds give three possible lists. If these are
    // equally likely, 60 draws miss one with a chance of about 3 × (2/3)^60, less than one in a
    // billion.
    for (int i = 0; i < 60; ++i) drawn.insert(DrawKinds());
    EXPECT_EQ(drawn, (std::set<std::vector<SERVICE_TYPE>>{
                         {REPAIR, PAINT, PERFORMANCE}, {REPAIR, PAINT, WASH}, {REPAIR, PERFORMANCE, WASH}}));
}

TEST_F(Services, CustomersDriveCollectedModelsOrElseTheFourth) {
    LoadStartedGame();
    const auto& models = Data().allCarModelNames;
    EXPECT_EQ(ServiceRules::DrawModel(), models[3]);

    // Car ids count from 1 and the model list from 0, so car 2 below is models[1]. Car 7 stays
    // collected but weighs nothing, which leaves car 2 as the one choice.
    Edit(GameConfigDataBase::Require<CarHandbookConfig>(7)).Chance = 0;
    Collect(7);
    EXPECT_EQ(ServiceRules::DrawModel(), models[3]) << "no collected car has any weight";
    Collect(2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ServiceRules::DrawModel(), models[1]);
}

TEST_F(Services, BonusesAndLevelsShortenAJobDownToHalfASecond) {
    LoadStartedGame();
    const WorkerData& worker = *Data().workshopData->GetWorker(REPAIR, 0);
    Edit(worker.ItemRow(0)).WaitTime = 10;
    Edit(*Data().testWorkLevelUpConfiges.front()).WaitTime = 8;
    Data().adData->hasSpeedBuff = true;
    BuffMgr::Instance().diamondRepairEfficiency = 0.2f;

    Edit(worker.LevelRow()).Reducetime = 2;
    // 2.4 fits 10 seconds halved to 5 by the speed bonus, less 2 for the level, times 0.8 for the
    // efficiency of 0.2. Taking the 2 off last would give 5 × 0.8 − 2 = 2.
    EXPECT_FLOAT_EQ(ServiceRules::JobTime(worker, {REPAIR}, false), 2.4f);
    EXPECT_FLOAT_EQ(ServiceRules::JobTime(worker, {REPAIR}, true), 0.5f);
    Edit(worker.LevelRow()).Reducetime = 6;
    // Here 5 − 6 falls below zero, and the floor of half a second takes over.
    EXPECT_FLOAT_EQ(ServiceRules::JobTime(worker, {REPAIR}, false), 0.5f);
    EXPECT_FLOAT_EQ(ServiceRules::JobTime(*Data().workshopData->GetWorker(TEST, 1), {TEST}, false), 4);
}

TEST_F(Services, IncomeRisesWithTheGradeAndRoundsUp) {
    UseTable("CarQualityConfig", "id,C,B,A,S,SS\n1,10,0,30,0,0\n");
    LoadStartedGame();
    const WorkerData& worker = *Data().workshopData->GetWorker(REPAIR, 0);
    Edit(worker.SkillRow()).MoneyPromotionRatio = 0;
    // 150 with 10 % is exactly 165 and must not be pushed to 166 by a binary fraction. 33 with 30
    // % is 42.9, rounded up to 43, and the money bonus makes that 86.
    const struct {
        int revenue;
        const char* grade;
        bool doubleMoney;
        int income;
    } cases[] = {{150, "C", false, 165}, {33, "A", false, 43}, {33, "A", true, 86}};
    for (const auto& [revenue, grade, doubleMoney, income] : cases) {
        Edit(worker.ItemRow(0)).GetMoney = revenue;
        Edit(GameConfigDataBase::Require<CarHandbookConfig>(1)).Grade = grade;
        Data().adData->hasMoneyBuff = doubleMoney;
        EXPECT_EQ(ServiceRules::ServiceMoney(worker, "1"), income);
    }
}

TEST_F(Services, AWorkersAverageCountsOnlyWhatItHasLearnt) {
    LoadStartedGame();
    WorkerData& worker = *Data().workshopData->GetWorker(REPAIR, 0);
    // The levels are set before the rows are edited, because the level is part of the row's id:
    // the item at index 2 with level 3 is "3_3".
    worker.skillItemLv[0] = 2;
    worker.skillItemLv[2] = 3;
    EXPECT_EQ(worker.ItemId(2), "3_3");
    Edit(worker.SkillRow()).MoneyPromotionRatio = 0.5f;
    Edit(worker.ItemRow(0)).GetMoney = 10;
    Edit(worker.ItemRow(2)).GetMoney = 21;
    Edit(worker.ItemRow(0)).GetPopularity = 2;
    Edit(worker.ItemRow(2)).GetPopularity = 5;
    const auto [money, popularity] = worker.GetRevenue();
    // Two learnt items give (10 + 21) / 2 = 15 in whole numbers, and 15 × 1.5 = 22.5 is cut to 22.
    // Popularity is 7 / 2, cut to 3.
    EXPECT_EQ(money, 22);
    EXPECT_EQ(popularity, 3);
}

TEST_F(Services, TheKindsAverageRoundsUpWhereTheRewardsAreScaledAndDownForTheMissions) {
    LoadStartedGame();
    WorkshopData& workshop = *Data().workshopData;
    workshop.AddWorker(REPAIR);
    for (int place = 0; place < 2; ++place) {
        WorkerData& worker = *workshop.GetWorker(REPAIR, place);
        // Different levels give the two workers different item rows; with the same level the
        // second edit would overwrite the first. The figures are then 100 and 101, whose mean of
        // 100.5 tells rounding up from rounding down.
        worker.skillItemLv[0] = place + 1;
        Edit(worker.SkillRow()).MoneyPromotionRatio = 0;
        Edit(worker.ItemRow(0)).GetMoney = 100 + place;
    }
    EXPECT_EQ(workshop.GetWorkshopRevenue(REPAIR, 1), 101);
    EXPECT_EQ(workshop.GetWorkshopAverage(REPAIR), 101);
    EXPECT_EQ(workshop.AverageRevenue(REPAIR).money, 100);
    EXPECT_EQ(workshop.GetWorkshopAverage(PAINT), 0) << "no paint bay yet";
    const std::int64_t online = workshop.GetOnlineAverage();
    EXPECT_GT(online, 0);
    EXPECT_EQ(workshop.GetOfflineAverage(), (online + 2) / 3) << "a third, rounded up";
}

}  // namespace
}  // namespace game
