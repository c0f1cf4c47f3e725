/*
 * Checks the order in which one frame calls its phases, by letting components, tasks, tweens and
 * world callbacks append words to one shared log that is then compared with an expected list. The
 * fixture builds a canvas with a button, a box and a gate for each test, and Step() runs one
 * frame. Whatever is set up between two steps shows in the log of the next one, so entries from
 * setup and earlier frames have to be cleared or filtered out.
 */
#include "engine/Probe.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using namespace ::testing;

/// Notes the phases of the frame that reach a component.
struct Phases : Component {
    explicit Phases(std::shared_ptr<Log> log) : log(std::move(log)) {}

    void OnPointerDown(const PointerEvent&) override { log->push_back("pointer"); }
    void OnTriggerEnter(BoxCollider&) override { log->push_back("trigger"); }
    void OnAnimationEvent(std::string_view) override { log->push_back("animation"); }
    void Tick() override { log->push_back("tick"); }
    void LateTick() override { log->push_back("late tick"); }
    void OnDispose() override { log->push_back("dispose"); }

    std::shared_ptr<Log> log;
};

class FrameTest : public ProbeTest {
protected:
    // The text is taken by value so that it lives in the coroutine's own frame while the wait is
    // suspended.
    Task NoteAfter(detail::Waiter wait, std::string text) {
        co_await wait;
        log->push_back(text);
    }

    Node& canvas =
        Build(R"(<node name="Canvas"><Canvas/><node name="Button" size="100"><Image/></node></node>)");
    Node& box =
        Build(R"(<node name="Box" at="5 0 0"><Body/><BoxCollider isTrigger="true" size="1"/></node>)");
    Node& gate = Build(R"(<node name="Gate"><BoxCollider isTrigger="true" size="1"/>
        <Animator defaultState="Idle"><clip name="Idle" length="1"><event at="0.05" name="e"/></clip></Animator>
        </node>)");
};

TEST_F(FrameTest, EachPhaseComesInItsOrder) {
    Phases& phases = canvas.At("Button").Add<Phases>(log);
    gate.Add<Phases>(log);
    box.Add<Phases>(log);
    Component& owner = canvas.Add<Component>();
    owner.StartTask(NoteAfter(NextFrame(), "task"));
    TweenScale(box, 2, 0).OnComplete({kNoOwner, [this] { log->push_back("tween"); }});
    world->beforeCommit.Add({kNoOwner, [this] { log->push_back("commit"); }});
    // The animator's event lies at 0.05 s and a frame lasts 1/30 s, so this frame ends near 0.033
    // and the next one, near 0.067, passes the event.
    Step();
    log->clear();

    // Everything is set up between two frames, as the host does while it handles its events.
    Input::Current().PressPointer(0, Canvas::ScreenRect(canvas.At("Button")).Center());
    // The box was built five units away, so only this move makes the two triggers overlap; box and
    // gate then note one entry each.
    box.SetPosition({0, 0, 0});
    NewProbe("new");
    owner.StartTask(NoteAfter(NextFrame(), "task"));
    TweenScale(box, 2, 0).OnComplete({kNoOwner, [this] { log->push_back("tween"); }});
    // The destroyed node still takes the press, ticks and ticks late in the coming frame, and is
    // disposed of only after the end-of-frame waits.
    phases.GetNode().Destroy();
    owner.StartTask(NoteAfter(EndOfFrame(), "end of frame"));
    Step();
    // Each of the three components notes its own tick and late tick.
    std::erase_if(*log,
                  [](const std::string& entry) { return entry.starts_with("new.") && entry != "new.begin"; });
    EXPECT_THAT(*log, ElementsAre("pointer", "trigger", "trigger", "new.begin", "tick", "tick", "tick",
                                  "task", "tween", "animation", "late tick", "late tick", "late tick",
                                  "end of frame", "dispose", "commit"));
}

TEST_F(FrameTest, AWaitForTheNextFrameNeverEndsInTheFrameThatAsked) {
    Component& owner = canvas.Add<Component>();
    owner.StartTask(NoteAfter(EndOfFrame(), "end"));
    owner.DelayCall(0, [&] { owner.StartTask(NoteAfter(NextFrame(), "from a task")); });
    // What the lambda needs comes in as parameters, which the coroutine keeps; captures would die
    // with the temporary closure while the task is still suspended.
    owner.StartTask([](Component& owner, std::shared_ptr<Log> log) -> Task {
        co_await EndOfFrame();
        owner.StartTask([](std::shared_ptr<Log> log) -> Task {
            co_await NextFrame();
            log->push_back("from the end of a frame");
        }(log));
    }(owner, log));
    Step();
    EXPECT_THAT(Noted(), ElementsAre("end"));
    Step();
    EXPECT_THAT(Noted(), UnorderedElementsAre("from a task", "from the end of a frame"));
}

}  // namespace
}  // namespace engine
