#include <deque>

#include "engine/Probe.h"
#include "engine/task/FrameShare.h"
#include "engine/task/TaskScheduler.h"
#include "support/ShakenValues.h"

namespace engine {
namespace {

using namespace ::testing;

class TaskTest : public ProbeTest {
protected:
    Task NoteAfter(detail::Waiter wait, std::string text) {
        co_await wait;
        log->push_back(text);
    }

    Task CallTwice(std::function<void()> call) {
        call();
        co_await NextFrame();
        call();
    }

    Task Nested(std::function<void()> call) {
        co_await CallTwice(call);
        log->push_back("returned");
    }

    /// Notes the frame of each of `steps` steps, taken as a share of 25 ms of each frame allows.
    Task Steps(int steps) {
        FrameShare share(0.025f);
        for (int step = 0; step < steps; ++step) {
            log->push_back(std::to_string(Time::Frame()));
            co_await share.NextStep();
        }
    }

    Node& parent = Node::Create("parent");
    Component& owner = Node::Create("owner", parent).Add<Component>();
};

TEST_F(TaskTest, WaitsEndInTheirOwnPhaseAndInCallOrder) {
    owner.StartTask(NoteAfter(EndOfFrame(), "end 1"));
    owner.StartTask(NoteAfter(Wait(1), "second"));
    owner.StartTask(NoteAfter(EndOfFrame(), "end 2"));
    owner.DelayCall(0, [&] { log->push_back("no delay"); });
    Probe& probe = NewProbe("new");
    Noted();
    Step();
    EXPECT_THAT(Noted(), ElementsAre("new.begin", "new.tick", "no delay", "end 1", "end 2"));

    probe.Remove();
    Step(28);
    EXPECT_THAT(Noted(), Not(Contains("second")));
    Step();
    EXPECT_THAT(Noted(), ElementsAre("second"));
}

TEST_F(TaskTest, AWaitForTheEndOfAFrameEndsInItsFrameWhereverItBegan) {
    // One waits again from the end of each frame; the other begins its wait in the task phase.
    owner.StartTask([](std::shared_ptr<Log> log) -> Task {
        for (int round = 0; round < 3; ++round) {
            co_await EndOfFrame();
            log->push_back("end");
        }
    }(log));
    owner.StartTask([](std::shared_ptr<Log> log) -> Task {
        co_await NextFrame();
        co_await EndOfFrame();
        log->push_back("after the tasks");
    }(log));
    Noted();
    Step();
    EXPECT_THAT(Noted(), ElementsAre("end", "after the tasks"));
    Step(2);
    EXPECT_THAT(Noted(), ElementsAre("end", "end"));
    Step();
    EXPECT_THAT(Noted(), IsEmpty());
    EXPECT_EQ(TaskScheduler::Current().Count(), 0u);
}

TEST_F(TaskTest, DeactivationEndsAllButLastingTasksForGood) {
    owner.StartTask(NoteAfter(Wait(0.1f), "plain"));
    owner.StartLastingTask(NoteAfter(WaitRealTime(0.1f), "lasting"));
    owner.StartLastingTask(NoteAfter(WaitRealTime(2), "too late"));
    parent.SetActive(false);
    owner.StartTask(NoteAfter(NextFrame(), "never started"));
    parent.SetActive(true);
    Run(1);
    parent.Destroy();
    Run(2);
    EXPECT_THAT(Noted(), ElementsAre("lasting"));
    EXPECT_EQ(TaskScheduler::Current().Count(), 0u);
}

TEST_F(TaskTest, ATaskMayStopItselfOrRemoveItsOwner) {
    int calls = 0;
    owner.StartTask(Nested([&] {
        ++calls;
        owner.StopAllTasks();
    }));
    owner.StartTask(Nested([&] {
        ++calls;
        owner.Remove();
    }));
    Step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(Noted(), IsEmpty());
}

TEST_F(TaskTest, ATaskEndsAtTheWaitAfterStoppingItselfAndAnotherMayAwaitIt) {
    TaskHandle self;
    self = owner.StartTask([](TaskHandle* self, std::shared_ptr<Log> log) -> Task {
        co_await NextFrame();
        self->Stop();
        log->push_back("stopped");
        co_await NextFrame();
        log->push_back("not stopped");
    }(&self, log));
    const TaskHandle awaited = owner.StartTask(NoteAfter(Wait(0.5f), "awaited"));
    owner.StartTask([](TaskHandle other, std::shared_ptr<Log> log) -> Task {
        co_await WaitFor(other);
        log->push_back("after it");
    }(awaited, log));
    Run(1);
    EXPECT_THAT(Noted(), ElementsAre("stopped", "awaited", "after it"));
}

TEST_F(TaskTest, AnExceptionEndsTheAwaitingTaskTooAndIsReported) {
    int calls = 0;
    const TaskHandle task = owner.StartTask(Nested([&] {
        if (++calls == 2) throw std::runtime_error("boom");
    }));
    Step();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_THAT(Noted(), IsEmpty());
    EXPECT_THAT(TakeFaults(), ElementsAre("parent/owner (Component): boom"));
}

TEST_F(TaskTest, ALongFrameIsCappedInGameTimeOnly) {
    owner.StartTask(NoteAfter(Wait(1), "game"));
    owner.StartTask(NoteAfter(WaitRealTime(1), "real"));
    world->Step(60);
    EXPECT_THAT(Noted(), ElementsAre("real"));
}

TEST_F(TaskTest, AShortWaitBegunAfterLongerOnesEndsInItsOwnFrame) {
    // The game's clock runs at half speed: a second of it is 60 frames, one of the real clock 30.
    Time::SetScale(0.5f);
    owner.StartTask(NoteAfter(Wait(10), "game 10"));
    owner.StartTask(NoteAfter(WaitRealTime(10), "real 10"));
    Step(5);
    owner.StartTask(NoteAfter(Wait(1), "game 1"));
    owner.StartTask(NoteAfter(WaitRealTime(1), "real 1"));
    owner.StartTask(NoteAfter(NextFrame(), "next"));
    Step();
    EXPECT_THAT(Noted(), ElementsAre("next"));
    Step(28);
    EXPECT_THAT(Noted(), IsEmpty());
    Step();
    EXPECT_THAT(Noted(), ElementsAre("real 1"));
    Step(29);
    EXPECT_THAT(Noted(), IsEmpty());
    Step();
    EXPECT_THAT(Noted(), ElementsAre("game 1"));
}

/// Tasks that wait again and again, each time for a wait of any kind and length, while frames of any
/// length pass at any time scale, and that start and stop one another. Each wait is checked against
/// the rule of when it is over: a wait for either clock on the first frame after its own at which that
/// clock has reached its time, within the rounding; one for the end of a frame at the end of its own
/// frame's task phase, or of the next frame when it began after that.
class WaitsAtRandomTest : public TaskTest {
protected:
    struct Waiting {
        detail::WaitKind kind = detail::WaitKind::NextFrame;
        double due = 0;
        std::int64_t frame = 0;
        std::uint64_t order = 0;
        bool inTaskPhase = false;
        bool waits = false;
        bool stopped = false;  ///< It may stop itself, and then waits once more.
    };

    static bool IsOver(const Waiting& wait) {
        const double now = wait.kind == detail::WaitKind::RealTime ? Time::RealElapsed() : Time::Elapsed();
        return Time::Frame() > wait.frame && now + 1e-5 >= wait.due;
    }
    static bool IsOverAtEnd(const Waiting& wait) {
        return Time::Frame() >= wait.frame + (wait.inTaskPhase ? 0 : 1);
    }

    Task Walk(std::size_t id) {
        for (;;) {
            static constexpr Seconds kLengths[] = {0, kFrameTime, 0.05f, 0.5f, 1, 3, -1, 1e-6f};
            const auto kind = static_cast<detail::WaitKind>(Pick(chance, 4));
            const Seconds seconds = kLengths[Pick(chance, std::size(kLengths))];
            const double from = kind == detail::WaitKind::RealTime ? Time::RealElapsed() : Time::Elapsed();
            walkers[id] = {kind, from + seconds, Time::Frame(), ++orders, inTaskPhase, !walkers[id].stopped};
            co_await detail::Waiter{kind, seconds};

            Waiting& wait = walkers[id];
            wait.waits = false;
            const bool atEnd = wait.kind == detail::WaitKind::EndOfFrame;
            EXPECT_TRUE(atEnd ? IsOverAtEnd(wait) : IsOver(wait)) << "walker " << id;
            (atEnd ? resumedAtEnd : resumed).push_back(wait.order);
            inTaskPhase = !atEnd;
            if (Pick(chance, 6) == 0) StartWalker();
            if (Pick(chance, 30) == 0) StopWalker(Pick(chance, walkers.size()));
        }
    }

    void StartWalker() {
        if (walkers.size() - stops >= 40) return;
        walkers.emplace_back();
        handles.push_back(owner.StartTask(Walk(walkers.size() - 1)));
    }
    void StopWalker(std::size_t id) {
        handles[id].Stop();
        walkers[id].waits = false;
        if (!std::exchange(walkers[id].stopped, true)) ++stops;
    }

    std::mt19937_64 chance{20261230};
    std::deque<Waiting> walkers;
    std::vector<TaskHandle> handles;
    std::size_t stops = 0;
    std::uint64_t orders = 0;
    bool inTaskPhase = false;  ///< Of the walker that runs now.
    std::vector<std::uint64_t> resumed;
    std::vector<std::uint64_t> resumedAtEnd;
};

TEST_F(WaitsAtRandomTest, EachWaitEndsOnItsFrameAndInTheOrderOfWaiting) {
    static constexpr Seconds kFrames[] = {kFrameTime, kFrameTime, kFrameTime, 0, 0.2f, 2, -0.5f, 1e-6f};
    static constexpr float kScales[] = {1, 1, 0.5f, 0, 2, -1};
    for (int i = 0; i < 20; ++i) StartWalker();
    for (int frame = 0; frame < 10000; ++frame) {
        if (Pick(chance, 20) == 0) Time::SetScale(kScales[Pick(chance, std::size(kScales))]);
        if (Pick(chance, 30) == 0) StartWalker();
        if (Pick(chance, 30) == 0) StopWalker(Pick(chance, walkers.size()));
        world->Step(kFrames[Pick(chance, std::size(kFrames))]);
        inTaskPhase = false;
        EXPECT_TRUE(std::ranges::is_sorted(resumed)) << "frame " << frame;
        EXPECT_TRUE(std::ranges::is_sorted(resumedAtEnd)) << "frame " << frame;
        resumed.clear();
        resumedAtEnd.clear();
        for (std::size_t id = 0; id < walkers.size(); ++id) {
            const Waiting& wait = walkers[id];
            if (!wait.waits) continue;
            const bool atEnd = wait.kind == detail::WaitKind::EndOfFrame;
            ASSERT_FALSE(atEnd ? IsOverAtEnd(wait) : IsOver(wait))
                << "walker " << id << " at frame " << frame;
        }
    }
    EXPECT_GT(orders, 15000u);
}

TEST_F(TaskTest, TheClockIsTheRunningWorldsAlsoInAWorldMadeWhereTheLastOneWas) {
    Time::SetScale(2);
    Step(3);
    EXPECT_EQ(Time::Frame(), 3);
    Restart();
    EXPECT_EQ(std::tuple(Time::Frame(), Time::Elapsed(), Time::Delta()), std::tuple(0, 0.0, 0.0f));
    Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 30);
}

TEST_F(TaskTest, StepsTakeAsMuchOfEachFrameAsTheirShareAllows) {
    // By the clock's cost of each step: the frames in which eight steps are taken, in their order.
    const std::pair<std::optional<double>, std::vector<std::string>> cases[] = {
        {std::nullopt, {"1", "2", "3", "4", "5", "6", "7", "8"}},  // Frames that are not timed.
        {0.010, {"1", "1", "1", "2", "2", "2", "3", "3"}},
        {0.004, {"1", "1", "1", "1", "1", "1", "1", "2"}},
        {0.030, {"1", "2", "3", "4", "5", "6", "7", "8"}},  // A step longer than the share is still taken.
    };
    for (const auto& [cost, frames] : cases) {
        Restart();
        machine.application->uptime = cost ? std::optional(100.0) : std::nullopt;
        machine.application->readingCost = cost.value_or(0);
        Component& steps = Node::Create("steps").Add<Component>();
        const TaskHandle task = steps.StartTask(Steps(8));
        for (int frame = 0; frame < 8; ++frame) Step();
        EXPECT_FALSE(task.IsRunning());
        std::vector<std::string> seen = Noted();
        const int first = std::stoi(seen.at(0));
        for (std::string& frame : seen) frame = std::to_string(std::stoi(frame) - first + 1);
        EXPECT_EQ(seen, frames) << "at a cost of " << cost.value_or(0);
    }
}

}  // namespace
}  // namespace engine
