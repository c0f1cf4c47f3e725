#include "game/framework/events/EventMgr.h"

#include "game/data/GameTypes.h"
#include "game/framework/windows/UIMgr.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr std::string_view kEvent = EventName::CAR_LEAVE;

struct Listener : Component {
    void Count() { ++calls; }
    void Sum(int amount) { calls += amount; }
    void Meet(Ref<Listener> other) { met = other; }

    int calls = 0;
    Ref<Listener> met;
};

class EventMgrTest : public WorldTest {
protected:
    EventMgr& bus = EventMgr::Instance();
    Listener& a = Node::Create("a").Add<Listener>();
    Listener& b = Node::Create("b").Add<Listener>();
};

TEST_F(EventMgrTest, ADispatchReachesThoseWhoListenedWhenItBegan) {
    std::string order;
    bus.AddListener(kEvent, &a, [&] {
        order += 'A';
        bus.RemoveListeners(&a);
        bus.RemoveListener(kEvent, &b);
        bus.AddListener(kEvent, &b, [&] { order += 'C'; });
    });
    bus.AddListener(kEvent, &b, [&] { order += 'B'; });

    bus.DispatchEvent(kEvent);
    EXPECT_EQ(order, "AB");
    bus.DispatchEvent(kEvent);
    EXPECT_EQ(order, "ABC");
}

TEST_F(EventMgrTest, ASubscriptionEndsByOwnerAndMethodOrWithItsOwner) {
    for (Listener* owner : {&a, &a, &b}) bus.AddListener(kEvent, owner, &Listener::Count);
    bus.AddListener(kEvent, &a, &Listener::Sum);
    bus.RemoveListener(kEvent, &a, &Listener::Count);
    bus.DispatchEvent(kEvent, 10);
    EXPECT_EQ(a.calls, 11);
    EXPECT_EQ(b.calls, 1);

    a.GetNode().Destroy();
    Step();
    bus.DispatchEvent(kEvent);
    EXPECT_EQ(bus.SubscriptionCount(), 1);
}

TEST_F(EventMgrTest, APayloadIsReadAsTheHandlerWantsIt) {
    bus.AddListener(kEvent, &a, &Listener::Meet);
    Ref<Listener> handle = b;
    for (const Payload& sent : {Payload(&b), Payload(b), Payload(handle), Payload(Ref<Component>(b))}) {
        a.met = nullptr;
        bus.DispatchEvent(kEvent, sent);
        EXPECT_EQ(a.met, handle);
    }
    bus.DispatchEvent(kEvent, b.GetNode());
    EXPECT_FALSE(a.met);

    EXPECT_EQ(&Payload(&b).As<Listener>(), &b);
    EXPECT_EQ(Payload(90.5).As<int>(), 90);
    EXPECT_TRUE(Payload(true).As<bool>());
    EXPECT_EQ(Payload("text").As<std::string>(), "text");
    EXPECT_EQ(Payload(WORK_SPACE::WASH).As<WORK_SPACE>(), WORK_SPACE::WASH);
    EXPECT_THROW(Payload(WORK_SPACE::WASH).As<SERVICE_TYPE>(), std::logic_error);
    EXPECT_THROW(Payload().As<int>(), std::logic_error);
}

TEST_F(EventMgrTest, ADeferredEventArrivesOnceWithTheValueThatItWasGiven) {
    Node::Create("launch").Add<UIMgr>();
    std::vector<std::int64_t> heard;
    bus.AddListener(kEvent, &a,
                    [&](const BigNumber& money) { heard.push_back(GameUtils::ListToNum(money)); });

    BigNumber money = GameUtils::NumToList(1234);
    UIMgr::DispatchEvent(kEvent, money);
    money = {};
    EXPECT_THAT(heard, ElementsAre());
    Step(3);
    EXPECT_THAT(heard, ElementsAre(1234));
}

}  // namespace
}  // namespace game
