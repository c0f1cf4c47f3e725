#include "engine/Probe.h"
#include "engine/task/FrameShare.h"
#include "engine/task/TaskScheduler.h"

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
