/*
 * Advances simulated frames with Step and Run and checks where tweens, timelines and path tweens
 * leave a node, and when their callbacks run. The tests share one node and one log: Note makes a
 * callback that appends to the log, and Noted hands back what was logged since it was last asked,
 * so one test can check several stretches of time in turn. Frames last 1/30 s, which is what the
 * tolerances on moving values allow for.
 */
#include "engine/Probe.h"
#include "engine/tween/PathTween.h"

namespace engine {
namespace {

using namespace ::testing;

class TweenTest : public ProbeTest {
protected:
    // The text is captured by copy because the callback runs frames after Note has returned.
    Action Note(std::string text) {
        return {kNoOwner, [this, text] { log->push_back(text); }};
    }

    Node& node = Node::Create("node");
};

TEST_F(TweenTest, EvenWithoutLengthTweensCompleteLaterAndInOrder) {
    // Even at zero length the callbacks must not run inside the call that sets them, so the log is
    // still empty before the first step.
    TweenScale(node, 2, 0).OnComplete(Note("first"));
    TweenScale(node, 3, 0).OnComplete(Note("second"));
    EXPECT_THAT(Noted(), IsEmpty());
    Step(2);
    EXPECT_THAT(Noted(), ElementsAre("first", "second"));
    EXPECT_EQ(node.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, ATweenStartsFromTheValueItFindsAndLivesAsLongAsItsTarget) {
    const Tween tween = TweenLocalY(node, 10, 2).SetEase(Ease::Linear).SetDelay(1).OnComplete(Note("done"));
    Run(0.5f);
    node.SetLocalPosition({0, 6, 0});
    node.SetActive(false);
    // The move to y 6 fell within the delay, so it counts as the start. One second of the two has
    // passed by the end of this run: 6 + (10 - 6) / 2 = 8, and being inactive did not hold the
    // tween up.
    Run(1.5f);
    EXPECT_THAT(node.LocalPosition(), IsNear(Vec3(0, 8, 0)));

    node.Destroy();
    // Long enough for the remaining second, so an empty log means the tween died with its node
    // instead of finishing.
    Run(2);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(Noted(), IsEmpty());
}

TEST_F(TweenTest, APausedTweenHoldsASlowedOneLagsAndAKilledOneStaysWhereItIs) {
    const Tween tween = TweenLocalY(node, 10, 2).SetEase(Ease::Linear).OnComplete(Note("done"));
    Run(1);
    tween.Pause();
    Run(1);
    EXPECT_NEAR(node.LocalPosition().y, 5, 0.2f);
    tween.Play();
    // Half speed for one second covers a quarter of the way, 2.5 units, which takes y from 5 to
    // 7.5.
    tween.SetTimeScale(0.5f);
    Run(1);
    EXPECT_NEAR(node.LocalPosition().y, 7.5f, 0.2f);
    tween.Kill();
    Run(2);
    EXPECT_NEAR(node.LocalPosition().y, 7.5f, 0.2f);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(Noted(), IsEmpty());
}

TEST_F(TweenTest, ATimelineRunsItsPartsInOrderAlsoWhenFinishedAtOnce) {
    Timeline timeline(node);
    // The joined scale starts together with the first move and takes half as long, so "grown" is
    // logged before "up". The interval then lasts from 1 s to 2 s.
    timeline.Append(TweenLocalY(node, 4, 1).OnComplete(Note("up")))
        .Join(TweenScale(node, 2, 0.5f).OnComplete(Note("grown")))
        .AppendInterval(1)
        .AppendCallback(Note("waited"))
        .Append(TweenLocalY(node, 1, 1))
        .OnComplete(Note("done"));
    Run(1.5f);
    EXPECT_THAT(Noted(), ElementsAre("grown", "up"));
    // Called inside the interval, so the callback and the last move are still due. The run after
    // it shows that nothing is called twice.
    timeline.Finish();
    Run(3);
    EXPECT_THAT(Noted(), ElementsAre("waited", "done"));
    EXPECT_EQ(node.LocalPosition().y, 1);
}

TEST_F(TweenTest, ALoopingTimelineRepeatsItsCallsUntilOneKillsIt) {
    Timeline timeline(node);
    int laps = 0;
    timeline.AppendCallback(Note("lap"))
        .Append(TweenLocalY(node, 3, 0.5f))
        .AppendCallback({kNoOwner, [&] {
                             if (++laps == 3) timeline.Kill();
                         }});
    timeline.SetLoops(Tween::kForever);
    Run(0.5f);
    // The second lap has begun, and it starts from the first lap's y of 0, not from the 3 where
    // that lap ended.
    EXPECT_LT(node.LocalPosition().y, 0.1f);
    Run(5);
    EXPECT_THAT(Noted(), ElementsAre("lap", "lap", "lap"));
}

TEST_F(TweenTest, APathIsDrivenAtConstantSpeedFacingForward) {
    // The doubled first point and the uneven gaps, 1 unit and then 19, would show up as changes of
    // speed if progress followed the points instead of the length.
    const Spline path({{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 20}, {2, 0, 22}, {4, 0, 22}, {9, 0, 22}});
    const Tween tween = TweenAlongPath(node, path, path.Length() / 3);
    for (Step(); tween.IsAlive();) {
        const Vec3 before = node.Position();
        Step();
        // The step that ends the path may be shorter than the others, so it is not measured. The
        // others cover 3 units per second / 30 = 0.1.
        if (!tween.IsAlive()) break;
        EXPECT_NEAR(glm::distance(before, node.Position()), 0.1f, 0.002f);
        EXPECT_GT(glm::dot(glm::normalize(node.Position() - before), node.Forward()), 0.99f);
    }
    EXPECT_THAT(node.Position(), IsNear(Vec3(9, 0, 22)));
    EXPECT_THAT(node.Euler(), IsNear(Vec3(0, 90, 0)));
}

TEST_F(TweenTest, APathInTheWorldIsFollowedHoweverItsHolderMoves) {
    Node& holder = Node::Create("holder");
    Node& other = Node::Create("other");
    node.SetParent(holder);
    TweenAlongPath(node, Spline({{0, 0, 0}, {0, 0, 30}}, PathShape::Straight), 30);
    // The trip makes one unit per second along z. After each change of a parent, the node must
    // still be on that line, further along and facing forward.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            holder.SetPosition({3, 1, 2});
        },
        [&] {
            holder.SetEuler({0, 70, 10});
        },
        [&] {
            holder.SetLocalScale({2, 1, 0.5f});
        },
        [&] {
            other.SetEuler({0, -30, 0});
            node.SetParent(other);
        },
    };
    float along = 0;
    for (const auto& change : changes) {
        change();
        Run(1);
        EXPECT_THAT(node.Position().x, FloatNear(0, 1e-4f));
        EXPECT_THAT(node.Position().y, FloatNear(0, 1e-4f));
        EXPECT_GT(node.Position().z, along);
        EXPECT_THAT(node.Forward(), IsNear(kForward));
        along = node.Position().z;
    }
}

TEST_F(TweenTest, PathsOfOneOrTwoPointsArrive) {
    // The first two paths have no length and so get a duration of zero; the third takes 3 s,
    // within the 4 s run.
    for (const std::vector<Vec3>& points :
         {std::vector<Vec3>{{1, 0, 2}}, {{5, 0, 5}, {5, 0, 5}}, {{0, 0, 0}, {3, 0, 0}}}) {
        const Spline path(points);
        TweenAlongPath(node, path, path.Length()).OnComplete(Note("arrived"));
        Run(4);
        EXPECT_THAT(node.Position(), IsNear(points.back()));
        EXPECT_THAT(Noted(), ElementsAre("arrived"));
    }
}

TEST_F(TweenTest, ALineIsSharedOnlyByTripsOverTheSamePoints) {
    const std::vector<Vec3> way{{0, 0, 0}, {0, 0, 10}, {5, 0, 15}};
    const auto line = Spline::Shared(way);
    EXPECT_EQ(Spline::Shared(way), line);
    EXPECT_NE(Spline::Shared(way, PathShape::Straight), line);
    EXPECT_NE(Spline::Shared({{0, 0, 0}, {0, 0, 10}, {5, 0, 15.001f}}), line);
    EXPECT_NE(Spline::Shared({{0, 0, 0}, {0, 0, 10}}), line);
    // Two followers far apart on one line each find their own place on it.
    Node& other = Node::Create("other");
    // The line is a little over 17 units long, so 1.5 s of 10 puts the first follower near z 2.6,
    // while the second passes its end.
    TweenAlongPath(node, line, 10);
    TweenAlongPath(other, line, 10).GoTo(9);
    Run(1.5f);
    EXPECT_THAT(node.Position().z, AllOf(Gt(1), Lt(4)));
    EXPECT_THAT(other.Position(), IsNear(way.back()));
}

TEST_F(TweenTest, AnEndlessTweenStillMovesAfterWeeks) {
    const Tween sway = TweenScale(node, 2, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopMode::Yoyo);
    // An odd number of one-second loops ends at scale 2 on the way back, so 0.3 s later it is 1.7.
    // A float holding this many seconds moves in steps of 0.125 and would lose a frame's 1/30.
    sway.GoTo(14 * 24 * 3600 + 1);
    Run(0.3f);
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(1.7f)));
}

}  // namespace
}  // namespace engine
