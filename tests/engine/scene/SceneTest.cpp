/*
 * Checks the scene's nodes and components: when hooks run and in what order, how long destroyed
 * things last, how lookups walk the tree, how poses and anchored rectangles are worked out, and
 * how templates are copied. Most tests attach probes that write "name.hook" to a shared log,
 * advance the world with Step(), and compare what Noted() hands back. Noted() also empties the
 * log, so each comparison covers just the entries since the call before it, and a bare call
 * discards the setup.
 */
#include "engine/scene/Scene.h"

#include "engine/Probe.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RunningList.h"
#include "engine/scene/Template.h"

#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

using namespace ::testing;
using SceneTest = ProbeTest;

TEST_F(SceneTest, HooksWaitForActivationAndTicksFollowCreationOrder) {
    Node& hidden = Node::Create("hidden");
    hidden.SetActive(false);
    // The node is inactive, so adding the probe runs no hook at all; create and enable both follow
    // inside SetActive(true) below.
    NewProbe("late", hidden);
    Probe& early = NewProbe("early");
    EXPECT_THAT(Noted(), ElementsAre("early.create", "early.enable"));

    hidden.SetActive(true);
    Step();
    // Ticks follow the order in which the create hooks ran, not the order of adding: "late" was
    // added first but created second, so it ticks second.
    EXPECT_THAT(Noted(), ElementsAre("late.create", "late.enable", "early.begin", "late.begin", "early.tick",
                                     "late.tick"));

    early.SetEnabled(false);
    Step();
    // Enabling again runs neither create nor begin a second time, and "early" gets back its old
    // place ahead of "late".
    early.SetEnabled(true);
    Step();
    EXPECT_THAT(Noted(),
                ElementsAre("early.disable", "late.tick", "early.enable", "early.tick", "late.tick"));
}

/// Ticks late only, noting it beside the probes.
class LateProbe : public Component {
public:
    explicit LateProbe(std::shared_ptr<Log> log) : log(std::move(log)) {}

private:
    void LateTick() override { log->push_back(GetNode().name + ".late"); }

    std::shared_ptr<Log> log;
};

TEST_F(SceneTest, TicksAndLateTicksEachFollowCreationOrderWhicheverAComponentWants) {
    NewProbe("a");
    LateProbe& second = Node::Create("b").Add<LateProbe>(log);
    const Ref<Probe> third = NewProbe("c");
    Node::Create("d").Add<LateProbe>(log);
    Step();
    Noted();

    // One component is stopped through its node and the other directly, since both ways must give
    // back the same place: "c" ticks after "a", and "b" ticks late before "d".
    third->GetNode().SetActive(false);
    second.SetEnabled(false);
    Step();
    third->GetNode().SetActive(true);
    second.SetEnabled(true);
    Step();
    EXPECT_THAT(Noted(), ElementsAre("c.disable", "a.tick", "d.late", "c.enable", "a.tick", "c.tick",
                                     "b.late", "d.late"));
}

TEST_F(SceneTest, OneStoppedBetweenFramesAndBackDuringTheTicksWaitsForTheNextFrame) {
    Probe& first = NewProbe("a");
    Probe& second = NewProbe("b");
    Step();
    Noted();

    second.SetEnabled(false);
    // A function in `inside` runs within the named hook, after the hook's own entry is written.
    // Here "b" comes back while "a" ticks, and although its turn would come after "a", it sits out
    // this frame.
    first.inside["tick"] = [&] { second.SetEnabled(true); };
    Step();
    first.inside.clear();
    Step();
    EXPECT_THAT(Noted(), ElementsAre("b.disable", "a.tick", "b.enable", "a.tick", "b.tick"));
}

TEST_F(SceneTest, ADestroyedNodeLastsUntilTheFrameEnds) {
    Node& parent = Node::Create("parent");
    const Ref<Probe> probe = NewProbe("child", parent);
    const Ref<Node> rescued = Node::Create("rescued", probe->GetNode());
    const std::size_t nodes = Scene::Current().NodeCount();
    // Destroy() only marks the node: until the frame ends it can still be found by either lookup
    // and still counts.
    probe->inside["tick"] = [&] {
        probe->GetNode().Destroy();
        EXPECT_TRUE(parent.Find("child"));
        EXPECT_TRUE(Node::FindInScene("child"));
        EXPECT_EQ(Scene::Current().NodeCount(), nodes);
    };
    // Dispose hooks run before the children are destroyed with their node, so a child moved
    // elsewhere here survives; that is why the count falls by one and not by two.
    probe->inside["dispose"] = [&] { rescued->SetParent(parent); };

    Step();
    EXPECT_THAT(Noted(), IsSupersetOf({"child.disable", "child.dispose"}));
    EXPECT_FALSE(probe);
    // A Ref to something destroyed tests false, and going through it throws instead of touching a
    // dead object.
    EXPECT_THROW(probe->GetNode(), std::logic_error);
    EXPECT_EQ(parent.Children(), std::vector{rescued});
    EXPECT_EQ(Scene::Current().NodeCount(), nodes - 1);
}

TEST_F(SceneTest, AComponentMayRemoveItselfAndItsCallbacksGoWithIt) {
    Node& node = Node::Create("a");
    const Ref<Probe> probe = AddProbe(node);
    int calls = 0;
    // The action is tied to the probe as its owner, so once the probe is removed, calling the
    // action does nothing and `calls` stays at 0.
    const Action callback(probe, [&] { ++calls; });
    probe->inside["tick"] = [&] {
        probe->Remove();
        // Removal hides the component from lookups at once, even while its own tick is still
        // running.
        EXPECT_FALSE(node.Get<Probe>());
        callback();
    };
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Noted(), ElementsAre("a.create", "a.enable", "a.begin", "a.tick", "a.disable", "a.dispose"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallAndNamesTheNode) {
    // The fault names the full path and the component type, and the probe created after this one
    // must still get its tick in the same frame.
    NewProbe("bad", Node::Create("root")).inside["tick"] = [] { throw std::runtime_error("boom"); };
    NewProbe("good");
    Step();
    EXPECT_THAT(Noted(), Contains("good.tick"));
    EXPECT_THAT(TakeFaults(), ElementsAre("root/bad (Probe): boom"));
}

TEST_F(SceneTest, QuitDisposesOfAWholeSceneAndACrashRunsNothing) {
    const Ref<Probe> first = NewProbe("first");
    // This runs after "first" has been disposed of, so it shows that nodes can still be read
    // through a Ref during the whole of quitting, and that a save written this late is still
    // committed.
    NewProbe("second").inside["dispose"] = [&] { machine.saves->Write("seen", first->GetNode().name); };
    Noted();
    world->Quit();
    // Every quit hook runs before the first disable; after that, each component is disabled and
    // disposed of in turn, in creation order.
    EXPECT_THAT(Noted(), ElementsAre("first.quit", "second.quit", "first.disable", "first.dispose",
                                     "second.disable", "second.dispose"));
    EXPECT_EQ(machine.saves->committed.at("seen"), "first");

    Restart();
    NewProbe("third");
    Noted();
    // Restarting without Quit() stands for the crash: "third" gets no quit, disable or dispose,
    // and the new world starts with no nodes.
    Restart();
    EXPECT_THAT(Noted(), IsEmpty());
    EXPECT_EQ(Scene::Current().NodeCount(), 0u);
}

TEST_F(SceneTest, LookupsAndASceneChange) {
    Node& root = Build(
        R"(<node name="root"><node name="a"/><node name="a"><node name="b" active="false"/></node></node>)");
    // Two children share the name "a" and only the second holds "b", so the path lookup must not
    // give up at the first match. It also reaches inactive nodes, which FindInScene skips.
    EXPECT_EQ(root.At("a/b").Path(), "root/a/b");
    EXPECT_FALSE(root.Find("A"));
    EXPECT_FALSE(Node::FindInScene("b"));

    Node::Create("kept").survivesSceneChange = true;
    Scene::Current().Clear();
    Step();
    EXPECT_FALSE(Node::FindInScene("root"));
    EXPECT_TRUE(Node::FindInScene("kept"));
}

struct Base : Component {};
struct Derived : Base {};
struct Leaf final : Base {};

TEST_F(SceneTest, ComponentLookupsMatchBaseClassesDepthFirst) {
    Node& root =
        Build(R"(<node><node name="a" active="false"><node name="a1"/></node><node name="b"/></node>)");
    // The components are added in an order unlike that of the tree, so the expected names can come
    // only from walking it depth first.
    root.At("a/a1").Add<Derived>();
    root.At("b").Add<Derived>();
    root.At("a").Add<Base>();
    root.At("b").Add<Leaf>();
    root.At("a").Add<Leaf>();
    std::vector<std::string> names;
    for (const Ref<Base>& match : root.GetAllInChildren<Base>(Search::IncludeInactive))
        names.push_back(match->GetNode().name);
    EXPECT_THAT(names, ElementsAre("a", "a", "a1", "b", "b"));
    // Without IncludeInactive the whole branch under "a" is skipped, "a1" with it, although "a1"
    // itself was never switched off.
    EXPECT_EQ(root.GetInChildren<Base>()->GetNode().name, "b");
    // The search upwards starts at the node itself, and it finds components on inactive nodes too.
    EXPECT_EQ(root.At("a/a1").GetInParents<Base>()->GetNode().name, "a1");

    // A final class is matched by its type alone: only itself, never a sibling class.
    EXPECT_EQ(root.GetInChildren<Leaf>()->GetNode().name, "b");
    EXPECT_EQ(root.GetInChildren<Leaf>(Search::IncludeInactive)->GetNode().name, "a");
    EXPECT_EQ(root.GetAllInChildren<Leaf>(Search::IncludeInactive).size(), 2u);
    EXPECT_FALSE(root.At("a/a1").Get<Leaf>());
    EXPECT_EQ(root.At("a/a1").GetInParents<Leaf>()->GetNode().name, "a");
}

TEST_F(SceneTest, ReparentingKeepsEitherPoseAndSurvivesAScaleOfZero) {
    Node& turned = Build(R"(<node at="10 0 0" turn="0 90 0" scale="2"/>)");
    Node& node = Build(R"(<node at="0 0 1"/>)");
    node.SetParent(turned);
    // The parent's scale makes (0, 0, 1) into (0, 0, 2), its quarter turn about y carries that to
    // (2, 0, 0), and its position adds 10 to x. By default SetParent keeps the local pose, so the
    // node moves in the world.
    EXPECT_THAT(node.Position(), IsNear(Vec3(12, 0, 0)));
    node.SetParent({}, Keep::WorldPose);
    EXPECT_THAT(node.LocalPosition(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(node.LocalEuler(), IsNear(Vec3(0, 90, 0)));

    turned.SetLocalScale(0);
    node.SetParent(turned, Keep::WorldPose);
    node.SetPosition({1, 2, 3});
    // Under a scale of zero every local position lands on the parent's own, so (1, 2, 3) cannot be
    // reached; the result must still be a finite point.
    EXPECT_THAT(node.Position(), IsNear(Vec3(10, 0, 0)));
    // The node is a child of `turned` by now, so this would close a loop in the tree.
    EXPECT_THROW(turned.SetParent(node), std::logic_error);

    // A mirrored, uneven scale can be inverted, so world positions must again come back exactly as
    // they were set.
    turned.SetLocalScale({-1, 2, 1});
    node.SetParent(turned, Keep::WorldPose);
    node.SetPosition({4, 5, 6});
    EXPECT_THAT(node.Position(), IsNear(Vec3(4, 5, 6)));
    node.SetParent({}, Keep::WorldPose);
    EXPECT_THAT(node.Position(), IsNear(Vec3(4, 5, 6)));
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    Node& panel = Build(R"(<node size="200 100">
        <node name="corner" anchor="top-right" pivot="top-right" at="-5 -5" size="20"/>
        <node name="inset" stretch="10 0 30 20"/>
        <node name="bar" stretch="0" anchor="left" pivot="left" size="50 10"/></node>)");
    panel.SetSize({400, 100});
    // The panel is centred on its pivot and now reaches from -200 to 200 and from -50 to 50.
    // Corner 2 is the top right one: (200, 50) moved by (-5, -5).
    EXPECT_THAT(panel.At("corner").WorldCorners()[2], IsNear(Vec3(195, 45, 0)));
    // The four stretch values are the left, top, right and bottom margins. Corner 0 is the bottom
    // left: -200 + 10 and -50 + 20. The size is 400 - 10 - 30 by 100 - 0 - 20.
    EXPECT_THAT(panel.At("inset").WorldCorners()[0], IsNear(Vec3(-190, -30, 0)));
    EXPECT_EQ(panel.At("inset").Size(), Vec2(360, 80));
    // An anchor given after a stretch, as where a style stretches its root, places the node instead.
    EXPECT_EQ(panel.At("bar").Size(), Vec2(50, 10));
}

TEST_F(SceneTest, AnAnchoredPointFollowsItsParentsPivotItsOwnAnchorsAndANewParent) {
    Node& panel =
        Build(R"(<node size="200 100"><node name="corner" anchor="top-right" pivot="top-right"/></node>)");
    Node& other = Build(R"(<node size="40 20"/>)");
    Node& corner = panel.At("corner");
    // A local position is measured from the parent's pivot. The top right corner is (100, 50) from
    // the centre and (200, 100) once the pivot moves to the bottom left.
    EXPECT_EQ(corner.LocalPosition(), Vec3(100, 50, 0));
    Anchors anchors = panel.GetAnchors();
    anchors.pivot = Vec2(0);
    panel.SetAnchors(anchors);
    EXPECT_EQ(corner.LocalPosition(), Vec3(200, 100, 0));
    anchors = corner.GetAnchors();
    anchors.min = anchors.max = Vec2(0.5f);
    corner.SetAnchors(anchors);
    EXPECT_EQ(corner.LocalPosition(), Vec3(100, 50, 0));
    corner.SetParent(other);
    EXPECT_EQ(corner.LocalPosition(), Vec3(0));
}

TEST_F(SceneTest, ATurnedNodesWorldMatrixFollowsItsTurnItsScaleItsHolderAndANewHolder) {
    Node& holder = Node::Create("holder");
    Node& other = Node::Create("other");
    Node& car = Node::Create("car", holder);
    holder.SetLocalPosition({1, 2, 3});
    other.SetLocalEuler({0, 30, 0});
    car.SetLocalEuler({0, 90, 0});
    // Rebuilds the matrix as holder * translation * rotation * scale and compares it with the
    // node's own. It is called after each change, so a matrix left over from the step before would
    // show.
    const auto expect = [&](const char* step) {
        SCOPED_TRACE(step);
        const Mat4 local = glm::translate(Mat4(1), car.LocalPosition()) *
                           glm::mat4_cast(car.LocalRotation()) * glm::scale(Mat4(1), car.LocalScale());
        const Mat4 whole = car.Parent()->WorldMatrix() * local;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(car.WorldMatrix()[column][row], whole[column][row], 1e-5f);
        }
    };
    expect("turned");
    car.SetLocalPosition({5, 0, 0});
    expect("moved only");
    car.SetLocalEuler({0, 45, 0});
    expect("turned again");
    car.SetLocalScale(2);
    expect("scaled");
    holder.SetLocalEuler({0, 0, 20});
    expect("under a turned holder");
    HolderPose kept;
    car.SetWorldPose({4, 4, 4}, FromEuler({10, 0, 0}), kept);
    expect("placed and turned in the world");
    car.SetParent(other);
    expect("under another holder");
}

struct Pointer : Component {
    // Records whether the reference was already usable when the create hook ran, which cannot be
    // told afterwards.
    void OnCreate() override { foundAtCreation = target && target->IsActive(); }

    Ref<Node> target;
    int count = 0;
    bool foundAtCreation = false;

    // Only `target` and `count` are described; `foundAtCreation` is left out because the hook sets
    // it, not the markup.
    BOOST_DESCRIBE_CLASS(Pointer, (), (target, count), (), ())
};

TEST_F(SceneTest, ACloneRefersToItsOwnPartsBeforeAnyHookRuns) {
    world->Single<ComponentRegistry>().Register<Pointer>();
    Node& copy =
        Build(R"(<node><Pointer target="part" count="1"/><node name="part"/><Pointer count="2"/></node>)")
            .Clone();
    // A second Pointer element on one node changes the component already there: `count` becomes 2,
    // while `target`, which it does not mention, stays.
    ASSERT_EQ(copy.Components().size(), 1u);
    EXPECT_EQ(copy.Get<Pointer>()->target, copy.Find("part"));
    EXPECT_EQ(copy.Get<Pointer>()->count, 2);
    EXPECT_TRUE(copy.Get<Pointer>()->foundAtCreation);
}

TEST_F(SceneTest, ATemplateKeptAsTextIsReadWhenCopiedAndLastsAFailedCopy) {
    // Malformed text is refused on construction, whereas an unknown component is noticed only when
    // a copy is made.
    EXPECT_THROW(Template("<node><node"), std::invalid_argument);

    const Template source(
        R"(<node name="stand"><node name="part"/><Pointer target="part" count="2"/></node>)");
    EXPECT_THROW(source.Instantiate(), std::exception);  // Pointer is not known yet.
    world->Single<ComponentRegistry>().Register<Pointer>();
    // The first copy is built from the text, and so is the second, which the rest are copied from.
    for (int copy = 0; copy < 3; ++copy) {
        Node& stand = source.Instantiate();
        EXPECT_EQ(stand.name, "stand");
        ASSERT_TRUE(stand.Get<Pointer>());
        EXPECT_EQ(stand.Get<Pointer>()->count, 2);
        EXPECT_EQ(stand.Get<Pointer>()->target, stand.Find("part"));
    }
}

TEST_F(SceneTest, ATemplateLeftInItsFileIsReadFromThereUntilItsPrototypeIsKept) {
    const std::string text = R"(<node name="stand"><node name="part"/></node>)";
    const auto path = std::filesystem::temp_directory_path() / "SceneTest.prefab";
    // The temporary stream closes at the end of this statement, so the bytes are on file before it
    // is opened for reading. The three leading bytes are why the slice starts at offset 3.
    std::ofstream(path, std::ios::binary) << "zip" << text;
    const FileSlice file{PackedFile::Open(path), 3, text.size()};
    const Template source(text, file), untouched(text, file);
    // The first copy and the second are read from the file; the rest come from the kept prototype.
    for (int copy = 0; copy < 2; ++copy) EXPECT_TRUE(source.Instantiate().Find("part"));

    // Blanks of the same length keep the slice within the file but leave nothing to parse.
    // `source` no longer reads it, while `untouched`, never copied before, does and fails.
    std::ofstream(path, std::ios::binary) << "zip" << std::string(text.size(), ' ');
    EXPECT_TRUE(source.Instantiate().Find("part"));
    EXPECT_THROW(untouched.Instantiate(), std::runtime_error);
    std::filesystem::remove(path);
}

TEST_F(SceneTest, ABrokenTemplateNamesItsSource) {
    // Each entry is an element without its closing bracket, so that the origin attribute can be
    // added to it below.
    for (const std::string element :
         {R"(Nothing)", R"(node size="wide")", R"(node colour="red")", R"(Camera zoom="1")"}) {
        const std::string xml = "<node><" + element + R"( origin="Gate.xml:7"/></node>)";
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<std::exception>(StartsWith("Gate.xml:7: ")))
            << element;
    }
}

TEST_F(SceneTest, ARunningListKeepsItsOrderAsMembersLeaveInAWalkAndOutsideOne) {
    struct Member {
        char name;
    };
    // The list is handed references and a Member cannot be compared by value, so this vector must
    // not grow while the list is in use.
    std::vector<Member> members{{'a'}, {'b'}, {'c'}, {'d'}, {'e'}};
    auto& list = RunningList<Member>::Current();
    for (Member& member : members) list.Add(member);
    const auto walk = [&](auto during) {
        std::string seen;
        list.ForEach([&](Member& member) {
            seen += member.name;
            during(member);
        });
        return seen;
    };

    list.Remove(members[1]);
    list.Remove(members[1]);  // Once gone, nothing more goes.
    EXPECT_EQ(walk([](Member&) {}), "acde");
    // One that leaves during a walk is not met later in it; one that enters waits for the next walk.
    Member late{'f'};
    // The list holds a, c, d, e here. "a" takes out "d" before its turn, and "f" joins during the
    // turn of "c", so this walk meets a, c, e.
    EXPECT_EQ(walk([&](Member& member) {
                  if (member.name == 'a') list.Remove(members[3]);
                  if (member.name == 'c') list.Add(late);
              }),
              "ace");
    list.Remove(members[0]);
    // A member that was removed and is added again goes to the end, behind "f", instead of back to
    // its old place.
    list.Add(members[1]);
    EXPECT_EQ(walk([](Member&) {}), "cefb");
}

}  // namespace
}  // namespace engine
