/*
 * Checks the event bus in two stages. Static assertions settle while compiling which handlers and
 * payloads an event accepts, and the tests then subscribe two or three listener components to the
 * shared bus and dispatch to them. They cover changes to the list during a dispatch, removal by
 * owner and method, events told apart by payload type, and a deferred dispatch through UIMgr.
 */
#include "game/framework/events/EventMgr.h"

#include "game/data/GameTypes.h"
#include "game/framework/windows/UIMgr.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr Event<> kEvent{"PLAIN"};
constexpr Event<int> kCount{"COUNT"};

// Count and Sum add to the same number, so a total tells which of them ran: one Count and one Sum
// of 10 give 11.
struct Listener : Component {
    void Count() { ++calls; }
    void Sum(int amount) { calls += amount; }
    void Meet(Ref<Listener> other) { met = other; }
    void Greet(Listener& other) { met = other; }
    void Read(std::string& text) { text.clear(); }

    int calls = 0;
    Ref<Listener> met;
};

// What compiles. A handler takes nothing or the payload, an object also as a reference; a dispatch
// gives exactly the payload, or nothing where there is none or it is optional.
template <class E, class Handler>
concept Subscribable = requires(EventMgr& bus, E event, Listener* owner, Handler handler) {
    bus.AddListener(event, owner, handler);
};
template <class E, class... Sent>
concept Dispatchable = requires(EventMgr& bus, E event, Sent... sent) {
    bus.DispatchEvent(event, sent...);
};

using Money = std::remove_cv_t<decltype(EventName::UPDATE_MONEY)>;
using CarArrived = std::remove_cv_t<decltype(EventName::CAR_ARRIVED_REPAIR)>;

static_assert(Subscribable<Event<>, decltype(&Listener::Count)>);
static_assert(Subscribable<Event<int>, decltype(&Listener::Count)>);
static_assert(Subscribable<Event<int>, decltype(&Listener::Sum)>);
static_assert(Subscribable<Event<Ref<Listener>>, decltype(&Listener::Meet)>);
static_assert(Subscribable<Event<Ref<Listener>>, decltype(&Listener::Greet)>);
static_assert(Subscribable<Money, decltype([](const BigNumber&) {})>);
// Refused are a handler that wants a payload where none is sent, one whose parameter needs a
// conversion (double to int, base to derived, one enum to another), one that could change the
// payload through a plain reference, and a generic lambda, which names no parameter type to
// compare.
static_assert(!Subscribable<Event<>, decltype(&Listener::Sum)>);
static_assert(!Subscribable<Event<double>, decltype(&Listener::Sum)>);
static_assert(!Subscribable<Money, decltype(&Listener::Sum)>);
static_assert(!Subscribable<Event<Ref<Component>>, decltype(&Listener::Meet)>);
static_assert(!Subscribable<Event<std::string>, decltype(&Listener::Read)>);
static_assert(!Subscribable<CarArrived, decltype([](int) {})>);
static_assert(!Subscribable<Event<WORK_SPACE>, decltype([](SERVICE_TYPE) {})>);
static_assert(!Subscribable<Event<int>, decltype([](auto) {})>);

static_assert(Dispatchable<Event<>>);
static_assert(Dispatchable<Event<int>, int>);
static_assert(Dispatchable<Event<Ref<Listener>>, Listener*>);
static_assert(Dispatchable<Event<std::optional<double>>>);
static_assert(Dispatchable<Event<std::optional<double>>, double>);
static_assert(!Dispatchable<Event<>, int>);
// A payload may be left out when it is optional, as with the optional double above, but not when
// it is a plain int. Conversions that C++ would make silently, such as int to bool, are refused
// too.
static_assert(!Dispatchable<Event<int>>);
static_assert(!Dispatchable<Event<bool>, int>);
static_assert(!Dispatchable<Event<int>, double>);
static_assert(!Dispatchable<Event<WORK_SPACE>, SERVICE_TYPE>);
static_assert(!Dispatchable<Money, std::int64_t>);
static_assert(!Dispatchable<CarArrived, Node*>);

class EventMgrTest : public WorldTest {
protected:
    EventMgr& bus = EventMgr::Instance();
    Listener& a = Node::Create("a").Add<Listener>();
    Listener& b = Node::Create("b").Add<Listener>();
};

TEST_F(EventMgrTest, ADispatchReachesThoseWhoListenedWhenItBeganAndHaveNotLeft) {
    Listener& c = Node::Create("c").Add<Listener>();
    std::string order;
    bus.AddListener(kEvent, &a, [&] {
        order += 'A';
        // Removes the very handler that is running, along with D further down, and the next two
        // lines take B out and put C in. B and D must not run in this dispatch because they have
        // left, nor C because it came too late.
        bus.RemoveListeners(&a);
        bus.RemoveListener(kEvent, &b);
        bus.AddListener(kEvent, &b, [&] { order += 'C'; });
    });
    bus.AddListener(kEvent, &b, [&] { order += 'B'; });
    bus.AddListener(kEvent, &a, [&] { order += 'D'; });
    bus.AddListener(kEvent, &c, &Listener::Count);
    bus.AddListener(kEvent, &c, [&] {
        order += 'E';
        // Of the two Count subscriptions of c the later one goes. The earlier has already run in
        // this round, so calls stays at 1. In the second round the earlier runs once more before E
        // removes it, which makes 2.
        bus.RemoveListener(kEvent, &c, &Listener::Count);
    });
    bus.AddListener(kEvent, &c, &Listener::Count);

    bus.DispatchEvent(kEvent);
    EXPECT_EQ(order, "AE");
    EXPECT_EQ(c.calls, 1) << "the later of two equal subscriptions ended";
    bus.DispatchEvent(kEvent);
    EXPECT_EQ(order, "AEEC");
    EXPECT_EQ(c.calls, 2);
}

TEST_F(EventMgrTest, ASubscriptionEndsByOwnerAndMethodOrWithItsOwner) {
    // a subscribes Count twice, and the removal below takes away one of the two. A dispatch of 10
    // then gives a 1 + 10 and b 1.
    for (Listener* owner : {&a, &a, &b}) bus.AddListener(kCount, owner, &Listener::Count);
    bus.AddListener(kCount, &a, &Listener::Sum);
    bus.RemoveListener(kCount, &a, &Listener::Count);
    bus.DispatchEvent(kCount, 10);
    EXPECT_EQ(a.calls, 11);
    EXPECT_EQ(b.calls, 1);

    a.GetNode().Destroy();
    // Gives the destruction a frame to take effect. After the next dispatch b's subscription is
    // the one that remains.
    Step();
    bus.DispatchEvent(kCount, 1);
    EXPECT_EQ(bus.SubscriptionCount(), 1);
}

TEST_F(EventMgrTest, APayloadArrivesAsItsTypeAndOnlyUnderItsType) {
    constexpr Event<Ref<Listener>> kMeet{"MEET"};
    bus.AddListener(kMeet, &a, &Listener::Meet);
    bus.AddListener(kMeet, &b, &Listener::Greet);
    bus.DispatchEvent(kMeet, &b);
    EXPECT_EQ(a.met, Ref<Listener>(b));
    EXPECT_EQ(b.met, Ref<Listener>(b));

    // The same name with another payload is another event.
    std::vector<std::optional<double>> heard;
    bus.AddListener(Event<std::optional<double>>{"MEET"}, &a,
                    [&](std::optional<double> seconds) { heard.push_back(seconds); });
    bus.DispatchEvent(Event<std::optional<double>>{"MEET"});
    bus.DispatchEvent(Event<std::optional<double>>{"MEET"}, 2.5);
    // Carries the same name as the optional event, yet heard must keep its two entries, since the
    // payload type is part of what identifies an event.
    bus.DispatchEvent(kMeet, &a);
    EXPECT_THAT(heard, ElementsAre(std::nullopt, 2.5));
    EXPECT_EQ(b.met, Ref<Listener>(a));
}

TEST_F(EventMgrTest, ADeferredEventArrivesOnceWithTheValueThatItWasGiven) {
    Node::Create("launch").Add<UIMgr>();
    std::vector<std::int64_t> heard;
    bus.AddListener(EventName::UPDATE_MONEY, &a,
                    [&](const BigNumber& money) { heard.push_back(GameUtils::ListToNum(money)); });

    BigNumber money = GameUtils::NumToList(1234);
    UIMgr::DispatchEvent(EventName::UPDATE_MONEY, money);
    // Emptied before the event arrives, so the listener can get 1234 only if the value was copied
    // at the dispatch.
    money = {};
    EXPECT_THAT(heard, ElementsAre());
    // Several frames, so that a second delivery would show as a second entry.
    Step(3);
    EXPECT_THAT(heard, ElementsAre(1234));
}

}  // namespace
}  // namespace game
