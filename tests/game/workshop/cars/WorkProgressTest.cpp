/*
 * Runs the progress bar over a car through whole jobs in the running workshop: doubled, collected
 * automatically, hurried by the team, refused or tapped. The fixture parks a car that wants a
 * repair and then a wash, and hands over once its bar is up, so a test can change a setting in the
 * middle of the job and see the effect at its end. The last test leaves the parked car out and
 * gives a bar directly to a worker of a business place.
 */
#include "engine/ui/Image.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/scene/GameMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/workshop/cars/ServiceRules.h"
#include "game/workshop/cars/overlays/ServiceTypeUI.h"
#include "game/workshop/cars/overlays/WorkProgressUI.h"

namespace game {
namespace {

class WorkProgress : public WorkshopTest {
protected:
    /// Until the bar over a car in the first repair bay has appeared.
    void BeginRepair(int item = 0) {
        // The wash bay is built so that the car has somewhere to go after the repair.
        Build(WASH, 1);
        Park(REPAIR, 0, {{REPAIR, item, NOMAL}, {WASH, 0, NOMAL}});
        ReopenWithoutTraffic();
        // Fetched only after the relaunch, so that it is the car now standing in the bay.
        car = CarAt(REPAIR);
        // A failed assertion leaves only this helper; the test itself runs on.
        ASSERT_TRUE(RunUntilShown("WorkProgressUI"));
    }
    std::int64_t Income() const { return ServiceRules::ServiceMoney(*Worker(REPAIR).workerData, car->carId); }
    static int Popularity() { return ServiceRules::ServicePopularity(*Worker(REPAIR).workerData, {REPAIR}); }
    static bool Shows(std::string_view path, std::string_view sprite) {
        return Find(path).Get<Image>()->sprite == GamePool::GetSprite(sprite);
    }

    Ref<CarCtrl> car;
};

TEST_F(WorkProgress, DoubleCheckoutDoublesPocketAndPopularity) {
    BeginRepair();
    // Set while the job is already running: the setting counts at the payment, not at the start.
    GameMgr::Instance().SetAdDoubleCheckout(true);
    ASSERT_TRUE(RunUntilGone("WorkProgressUI"));
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), 2 * Income());
    EXPECT_EQ(Data().Popularity(), 2 * Popularity());
}

TEST_F(WorkProgress, AutomaticCollectionPaysTheWalletWithALabelForEachShare) {
    BeginRepair();
    Data().playerData->isAutoGetMoney = true;
    GameMgr::Instance().SetAdDoubleCheckout(true);
    const std::int64_t before = Cash();
    ASSERT_TRUE(RunUntil([&] { return Cash() != before; }));
    // Both shares are in the wallet at the first change; only the second label comes later, within
    // 0.4 seconds.
    EXPECT_EQ(Cash(), before + 2 * Income());
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), 0);
    EXPECT_EQ(ItemsShown("GetMoneyUIItem"), 1);
    Run(0.4f);
    EXPECT_EQ(ItemsShown("GetMoneyUIItem"), 2);
}

TEST_F(WorkProgress, TheTeamEndsARunningJobWithinHalfASecond) {
    BeginRepair();
    Run(0.8f);
    EventMgr::Instance().DispatchEvent(EventName::AD_TEAM, 120.0);
    // 0.4 seconds after the call the job must still be unpaid, and 0.6 seconds after it paid,
    // which brackets the half second.
    Run(0.4f);
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), 0);
    Run(0.2f);
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), Income());
}

TEST_F(WorkProgress, AnItemThatTheWorkerLacksIsRefusedAndTheCarGoesOn) {
    BeginRepair(1);
    EXPECT_THAT(TextOf("Dialog_Frame/Text"), ::testing::HasSubstr("Oil change"));
    Shot("complaint");
    ASSERT_TRUE(RunUntilGone("WorkProgressUI", 2.6f));
    EXPECT_FALSE(car->isPerfect);

    ASSERT_TRUE(RunUntilShown("bg/type_1"));
    EXPECT_TRUE(Shows("bg/type_1", "Sprite/New/Progress_BG03.png"));
    // The car asked for two services, so there is no third icon.
    EXPECT_FALSE(IsShown("bg/type_3"));
    ASSERT_TRUE(RunUntil([&] { return CarAt(WASH) == car; }));
    EXPECT_EQ(Worker(REPAIR).CurrentGold(), 0);
    EXPECT_EQ(Data().Popularity(), 0);
}

TEST_F(WorkProgress, TapsOnTheBarAndOnTheIconShowAllServicesForAMoment) {
    BeginRepair();
    Run(0.3f);
    Tap("WorkProgressUI/ProgressGo");
    ASSERT_TRUE(RunUntilShown("bg/type_2", 0.5f));
    ASSERT_TRUE(RunUntilGone("bg/type_2", 2.2f));
    ASSERT_TRUE(RunUntilShown("WorkProgressUI/ProgressGo", 0.5f));

    // Marking the wash bay as taken keeps the car from driving on, so its icon stays to be checked
    // and tapped.
    Places(WASH).spaceDatas[0].isUsed = true;
    ASSERT_TRUE(RunUntilShown("content/current"));
    EXPECT_TRUE(Shows("current/type/Icon", ServiceRules::IconOf({WASH})));
    Tap("content/current");
    EXPECT_TRUE(Shows("bg/type_1", "Sprite/New/Progress_BG04.png"));
    EXPECT_TRUE(RunUntilShown("content/current", 2.2f));
}

TEST_F(WorkProgress, ABusinessJobReportsItsPayUndoubled) {
    Data().workshopData->AddWorker(Gastation);
    ReopenWithoutTraffic();
    GameMgr::Instance().SetAdDoubleCheckout(true);
    std::vector<UpdateMoneyData> reports;
    EventMgr::Instance().AddListener(EventName::UPDATA_MONEYDATA, &Data(),
                                     [&](const UpdateMoneyData& pay) { reports.push_back(pay); });
    BaseCar& visitor = GamePool::Instance().GetCar<BaseCar>(Data().allCarModelNames.front());
    const auto attendant = Data().workshopData->GetWorker(Gastation, 0);
    const auto fuel = std::make_shared<ServiceData>(ServiceData{Gastation, 0, NOMAL});
    int completions = 0;

    WorkProgressUI& bar = WorkProgressUI::Take();
    bar.Init(attendant, visitor.GetNode(), {kNoOwner, [&] { ++completions; }}, WORK_SPACE::GASSTATION, fuel,
             2, 1);
    Run(1.5f);
    // A single report comes out, at one share, though the double checkout is on.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].moneyCount, ServiceRules::ServiceMoney(*attendant, visitor.carId));
    EXPECT_EQ(reports[0].targetPlaceIndex, 2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
