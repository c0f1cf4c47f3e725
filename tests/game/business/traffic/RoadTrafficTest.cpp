#include "engine/scene/Scene.h"
#include "game/business/traffic/CarNPCCtrl.h"
#include "game/business/traffic/CarNPCMgr.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/support/WorkshopTest.h"
#include "game/usedcar/building/UsedCarCtrl.h"

namespace game {
namespace {

template <class Car>
std::vector<Ref<Car>> OnTheRoad() {
    return Scene::Current().Top().GetAllInChildren<Car>();
}

class RoadTraffic : public WorkshopTest {
protected:
    static CarNPCMgr& Traffic() { return CarNPCMgr::Instance(); }

    /// Which way the road cars drive, from where they stand now and a moment later.
    std::pair<int, int> Headings() {
        std::vector<std::pair<Ref<CarNPCCtrl>, float>> before;
        for (const Ref<CarNPCCtrl>& car : OnTheRoad<CarNPCCtrl>())
            before.emplace_back(car, car->GetNode().Position().x);
        Run(0.5f);
        int west = 0, east = 0;
        for (const auto& [car, x] : before) {
            if (!car || !car->GetNode().IsActive()) continue;
            const float moved = car->GetNode().Position().x - x;
            west += moved < -0.5f;
            east += moved > 0.5f;
        }
        return {west, east};
    }
};

TEST_F(RoadTraffic, CarsPassBothWaysFromTheFirstFrame) {
    // The first batch is queued on the first frame and leaves the queue a second later.
    ASSERT_TRUE(RunUntil([] { return !OnTheRoad<CarNPCCtrl>().empty(); }, 1.5f));
    Run(1);
    const auto [west, east] = Headings();
    EXPECT_GE(west, 1);
    EXPECT_GE(east, 1);
    EXPECT_EQ(Traffic().PassingCars().size(), 1u) << "lane 1 is tracked, lane 2 is not";
}

TEST_F(RoadTraffic, TheQueueReleasesOneActionASecondInOrderEvenWhenOneQueuesAnother) {
    SpecialCarMgr& queue = SpecialCarMgr::Instance();
    Run(1.1f);  // past the first batch
    std::vector<int> ran;
    queue.AddCarAction({kNoOwner, [&] {
                            ran.push_back(1);
                            queue.AddCarAction({kNoOwner, [&] { ran.push_back(3); }});
                        }});
    queue.AddCarAction({kNoOwner, [&] { ran.push_back(2); }});
    std::vector<std::size_t> countByFrame;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        countByFrame.push_back(ran.size());
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    for (std::size_t frame = 1; frame < countByFrame.size(); ++frame)
        EXPECT_LE(countByFrame[frame] - countByFrame[frame - 1], 1u);
}

TEST_F(RoadTraffic, WithoutABusinessEachBatchSendsAUsedCarPasserBy) {
    ASSERT_TRUE(RunUntil([] { return !OnTheRoad<UsedCarCtrl>().empty(); }, 1.5f));
    EXPECT_TRUE(Traffic().WaitingCars(SERVICE_TYPE::Canteen).empty());
    EXPECT_TRUE(Traffic().WaitingCars(SERVICE_TYPE::Gastation).empty());
}

TEST_F(RoadTraffic, TheUsedCarChatTutorialClearsLaneOneAndKeepsLaneTwo) {
    ASSERT_TRUE(RunUntil([] { return CarNPCMgr::Instance().PassingCars().size() >= 2; }, 20));
    const std::vector<Ref<CarNPCCtrl>> lane1 = Traffic().PassingCars();
    Traffic().OnUsedcarChatGuide();
    EXPECT_TRUE(Traffic().PassingCars().empty());
    for (const Ref<CarNPCCtrl>& car : lane1) EXPECT_FALSE(car) << "its controller went with it to the pool";

    Run(20);
    EXPECT_TRUE(Traffic().PassingCars().empty());
    EXPECT_GE(Headings().second, 1) << "lane 2 drives on";

    Traffic().OnUsedcarChatGuideComp();
    EXPECT_TRUE(RunUntil([] { return !CarNPCMgr::Instance().PassingCars().empty(); }, 10));
}

}  // namespace
}  // namespace game
