/*
 * Lets the visitors' manager send walkers and VIPs through the hall and checks their walks, pay,
 * lines, pooling and draws. Tests set level and tables first and then open the scene with traffic
 * off and the manager on, so that what moves comes from it. Walkers are found by searching the
 * scene: an active node is a visitor on its way, an inactive one is pooled. Leaving, paying and
 * waiting times travel as events, which the tests listen to or send themselves. Listener counts
 * taken early and compared late show whether repeated visits pile up subscriptions.
 */
#include "engine/scene/Scene.h"
#include "game/business/visitors/GiftMoney_UICtrl.h"
#include "game/business/visitors/VipVisitorCtrl.h"
#include "game/business/visitors/VipVisitorDIalog.h"
#include "game/business/visitors/VirstorAnimCtrl.h"
#include "game/business/visitors/VirstorDialog.h"
#include "game/business/visitors/VisitorCtrl.h"
#include "game/business/visitors/VisitorMgr.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/pool/GamePool.h"
#include "game/support/WorkshopTest.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"
#include "game/usedcar/story/TaskData.h"

namespace game {
namespace {

class Visitors : public WorkshopTest {
protected:
    static VisitorMgr& Mgr() { return VisitorMgr::Instance(); }

    // Gives the popularity listed for that level in its table row, so the player stands exactly on
    // the level's threshold.
    void AtLevel(int level) {
        Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(level).Shengwang);
    }

    /// Without cars or the hall's chatter, and with the visitors' manager running.
    void OpenWithVisitorsOnly() {
        // The manager is switched on after the reopening, so the visits begin in the new scene.
        ReopenWithoutTraffic();
        Mgr().SetEnabled(true);
    }

    /// Every model of the kind, walking or pooled.
    template <class T>
    static std::vector<Ref<T>> All() {
        return Scene::Current().Top().GetAllInChildren<T>(Search::IncludeInactive);
    }
    template <class T>
    static std::vector<Ref<T>> Out() {
        // Looks at each walker's own node: pooled models stay in the scene but are inactive, and
        // are left out here.
        std::vector<Ref<T>> out;
        for (const Ref<T>& walker : All<T>()) {
            if (walker->GetNode().IsActive()) out.push_back(walker);
        }
        return out;
    }
    // Searches anew at each call and gives null when no VIP is out. A VIP walking away still
    // counts, so tests tell "has stopped staying" from "has gone" by IsStaying and by a null
    // result.
    static Ref<VipVisitorCtrl> Vip() {
        const auto out = Out<VipVisitorCtrl>();
        return out.empty() ? nullptr : out.front();
    }
    [[nodiscard]] bool RunUntilVipStays(Seconds limit = 90) {
        return RunUntil([] { return Vip() && Vip()->IsStaying(); }, limit);
    }

    /// Counts the pay of each leaving visitor, by its record's id.
    void CountPay() {
        // Appends a copy of each record sent, in order of arrival. The list is not cleared, so a
        // test that wants the visits of one period compares sizes.
        EventMgr::Instance().AddListener(EventName::UPDATE_CARDSHOWMONEY, &Data(),
                                         [this](const VisitorInfo& info) { paid.push_back(info); });
    }
    std::vector<VisitorInfo> paid;
};

TEST_F(Visitors, WalkToTheirShowcaseAndBackPayingOnceAndTheirNumbersLevelOff) {
    OpenWithVisitorsOnly();
    CountPay();
    const auto rows = GameConfigDataBase::GetLength<VisitorConfig>();

    ASSERT_TRUE(RunUntil([] { return !Out<VisitorCtrl>().empty(); }, 6));
    // Two minutes let the first visitors come and go, so the counts taken next describe a hall
    // that is already reusing its models.
    Run(120);
    const int subscriptions = EventMgr::Instance().SubscriptionCount();
    const std::size_t models = All<VisitorCtrl>().size();
    const std::size_t paidBefore = paid.size();
    Run(600);

    // At one visitor every 6 s, 600 s bring about 100. Asking for more than 60 leaves room for
    // those still walking at the end.
    EXPECT_GT(paid.size(), paidBefore + 60) << "one visitor every 6 s, each paying as it leaves";
    for (const VisitorInfo& visit : paid) {
        EXPECT_GE(visit.targetTruckSpace, 1);
        EXPECT_LE(visit.targetTruckSpace, 5);
        EXPECT_NE(visit.visitorLevel, CarQuality::None);
    }
    // A model reused from the pool must not subscribe once more on each visit, or this count would
    // climb over the ten minutes.
    EXPECT_EQ(EventMgr::Instance().SubscriptionCount(), subscriptions);
    EXPECT_LE(All<VisitorCtrl>().size(), static_cast<std::size_t>(rows));
    EXPECT_LE(All<VisitorCtrl>().size(), models + 2) << "the pool serves the later visits";
    EXPECT_EQ(Mgr().VisitorMaxCount(), static_cast<int>(Out<VisitorCtrl>().size()));

    // Those back in the pool show no look and no line, and none of those out stands still for long.
    for (const Ref<VisitorCtrl>& visitor : All<VisitorCtrl>()) {
        if (visitor->GetNode().IsActive()) continue;
        EXPECT_FALSE(visitor->go);
        if (visitor->Dialog()) {
            EXPECT_FALSE(visitor->Dialog()->IsShown());
        }
    }
    // Each wait lets the game run on, so a visitor later in this list may already be pooled when
    // its turn comes. The lambda accepts that as having moved.
    for (const Ref<VisitorCtrl>& visitor : Out<VisitorCtrl>()) {
        const Vec3 at = visitor->GetNode().Position();
        const auto moved = [&] {
            return !visitor->GetNode().IsActive() || visitor->GetNode().Position() != at;
        };
        // A visitor may rightly stand still for its whole stay, so the limit is that stay plus one
        // second.
        EXPECT_TRUE(RunUntil(moved, visitor->StaytTime + 1)) << visitor->GetNode().Path();
    }
}

TEST_F(Visitors, ALinePooledBeforeItsTimeIsTakenOffTheScreen) {
    OpenWithVisitorsOnly();
    Ref<VisitorCtrl> speaking;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Ref<VisitorCtrl>& visitor : Out<VisitorCtrl>()) {
                if (visitor->Dialog() && visitor->Dialog()->IsShown()) speaking = visitor;
            }
            return static_cast<bool>(speaking);
        },
        120));
    // Sends the visitor back in the middle of its line, without waiting for the line to end. One
    // frame is then enough for both line and look to be gone.
    Mgr().RecoveObj(*speaking);
    Step();
    EXPECT_FALSE(speaking->Dialog()->IsShown());
    EXPECT_FALSE(speaking->go);
}

TEST_F(Visitors, AGradeWithoutLooksWalksUnseenAndComesBack) {
    // With a single row, the first visit must take grade SS. The scene opens after the table is
    // replaced.
    UseTable("VisitorConfig", "id,Name,StayTime,VisitorLevel,TargetTruckSpace\n1,Visitor,6,SS,1\n");
    OpenWithVisitorsOnly();
    ASSERT_TRUE(RunUntil([] { return !Out<VisitorCtrl>().empty(); }, 6));
    EXPECT_FALSE(Out<VisitorCtrl>().front()->go) << "SS has no looks";
    // The walk has to finish without a model to show; a visitor stuck on its way would keep the
    // list from emptying.
    EXPECT_TRUE(RunUntil([] { return Out<VisitorCtrl>().empty(); }, 120));
    EXPECT_TRUE(RunUntil([] { return !Out<VisitorCtrl>().empty() && Out<VisitorCtrl>().front()->go; }, 12))
        << "the next visit looks like its drawn grade";
}

TEST_F(Visitors, GradesAndSpacesAreDrawnByTheirWeightsAndZeroWeightsGiveTheFirst) {
    // All weights at zero fall to the first entry, S and space 1. In the second row space 4 weighs
    // 0.9, yet all twenty draws must give 5, so a weight below one counts as none; 2.5 still
    // counts.
    const struct {
        std::string_view grades;  // S, A, B, C
        std::string_view spaces;  // One to Five
        CarQuality grade;
        int space;
    } cases[] = {
        {"0,0,0,0", "0,0,0,0,0", CarQuality::S, 1},
        {"0,0,5,0", "0,0,0,0.9,3", CarQuality::B, 5},
        {"0,0,0,7", "0,2.5,0,0,0", CarQuality::C, 2},
    };
    for (const auto& row : cases) {
        // Levels 0 and 1 get the same weights, since {0} is filled in twice, so the draw does not
        // depend on which of the two rows is read.
        UseTable(
            "VisitorSpawConfig",
            fmt::format("id,lv,visitor_S,visitor_A,visitor_B,visitor_C\n0,0,{0}\n1,1,{0}\n", row.grades));
        UseTable("BoothPropConfig",
                 fmt::format("id,Lv,One,Two,Three,Four,Five\n0,0,{0}\n1,1,{0}\n", row.spaces));
        ReopenWithoutTraffic();
        // The draws are random, so one right answer would prove little; twenty make a wrong weight
        // likely to show.
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(VisitorMgr::GetVisitorWeight(), row.grade) << row.grades;
            EXPECT_EQ(VisitorMgr::GetTrackSpaceIndex(1), row.space) << row.spaces;
        }
    }
}

TEST_F(Visitors, AnArrivalWithinReachOfItsTargetCountsAndNoneIsStranded) {
    OpenWithVisitorsOnly();
    Node& walker = Node::Create("Walker");
    VirstorAnimCtrl& mover = walker.Add<VirstorAnimCtrl>();
    int arrivals = 0;
    // The target is 0.005 away, so the walker is as good as there from the start. The arrival must
    // still be reported, within one frame, or whoever waits for it would wait forever.
    mover.MoveToTarget(walker.Position() + Vec3(0.005f, 0, 0), {kNoOwner, [&] { ++arrivals; }}, 1);
    Step();
    EXPECT_EQ(arrivals, 1);
    // At speed 2 one unit takes 0.5 s, so 0.6 s covers the walk. A total of exactly 2 also shows
    // that the first callback is not called again.
    mover.MoveToTarget(walker.Position() + Vec3(1, 0, 0), {kNoOwner, [&] { ++arrivals; }}, 2);
    Run(0.6f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(mover.IsMove());
}

TEST_F(Visitors, ASponsorStaysTwoMinutesOffersItsPayOnceAndLeavesEitherWay) {
    AtLevel(VisitorMgr::kFirstVipLevel);
    OpenWithVisitorsOnly();
    Step();  // The manager makes the VIPs' models, with what they listen to for their life.
    const int subscriptions = EventMgr::Instance().SubscriptionCount();
    ASSERT_TRUE(RunUntilVipStays(40));
    EXPECT_EQ(Vip()->Info()->currentTask, VipTaskType::SeeMovie);
    EXPECT_TRUE(Vip()->Dialog()->IsShown());
    EXPECT_TRUE(IsShown("HomeUI/Right/GamesAD03"));
    EXPECT_FALSE(IsShown("HomeUI/Right/GamesAD04"));

    // Its home button opens the offer and holds the stay; giving up sends it away unpaid.
    Tap("HomeUI/Right/GamesAD03");
    ASSERT_TRUE(RunUntilShown("GiftMoneyUI/Content/AdButton"));
    // Worked out here apart from the window: an average of 100 makes 100 * 3 + 600 = 900. With an
    // average of 0 the offer is still 600.
    const std::int64_t offer = Data().workshopData->GetOnlineAverage() * 3 + 600;
    EXPECT_EQ(Find("GiftMoneyUI").Get<GiftMoney_UICtrl>()->MoneyNum(), offer);
    Shot("gift-money");
    // With the offer open the time left must be the same after 3 s, so an undecided player does
    // not lose the sponsor.
    const Seconds left = Vip()->WaitTime();
    Run(3);
    EXPECT_EQ(Vip()->WaitTime(), left);
    const std::int64_t cash = Cash();
    Tap("GiftMoneyUI/Content/GiveUpButton");
    ASSERT_TRUE(RunUntilGone("GiftMoneyUI"));
    // The stay ends together with the window, but the VIP is still walking out; only the wait
    // below sees it gone.
    EXPECT_FALSE(Vip()->IsStaying());
    EXPECT_FALSE(IsShown("HomeUI/Right/GamesAD03"));
    EXPECT_TRUE(RunUntil([] { return !Vip(); }, 60));
    EXPECT_EQ(Cash(), cash);

    // The next one comes at once, as the last stayed longer than the interval; a tap on its bubble
    // opens the same offer, and the video pays it.
    ASSERT_TRUE(RunUntilVipStays(80));
    Tap("Dialog_NPC_Other");
    ASSERT_TRUE(RunUntilShown("GiftMoneyUI/Content/AdButton"));
    Tap("GiftMoneyUI/Content/AdButton");
    ASSERT_TRUE(RunUntilGone("GiftMoneyUI"));
    EXPECT_TRUE(RunUntil([&] { return Cash() == cash + offer; }, 5));
    EXPECT_TRUE(RunUntil([] { return !Vip(); }, 60));
    // Compared after two complete visits, one refused and one paid, so neither ending may leave a
    // listener behind.
    EXPECT_EQ(EventMgr::Instance().SubscriptionCount(), subscriptions);
}

TEST_F(Visitors, AVipWhoIsTheOnlyOneOfItsKindComesAgainAndAnUnansweredOneLeavesInTime) {
    // One record only, with a NextCdTime of 0. A draw that refused to repeat the last record would
    // have nothing left to choose.
    UseTable(
        "VipVisitorConfig",
        "id,Name,StayTime,VisitorLevel,TargetTrackSpace,RewardOrGiftingMoneyCount,NextCdTime,VipTaskType\n"
        "1,VipVisitor,120,S,6,1000,0,1\n");
    AtLevel(VisitorMgr::kFirstVipLevel);
    OpenWithVisitorsOnly();
    ASSERT_TRUE(RunUntilVipStays(40));
    const auto first = Vip()->Info();
    // Nobody answers this VIP, so its own timer must end the stay. The lambda also accepts a VIP
    // already gone, as Vip() is null then.
    EXPECT_TRUE(RunUntil([] { return !Vip() || !Vip()->IsStaying(); }, VipVisitorCtrl::kStayTime + 1));
    EXPECT_GT(VipVisitorCtrl::kStayTime + 1, Seconds(119)) << "not before its two minutes";
    ASSERT_TRUE(RunUntilVipStays(120)) << "the only record may repeat";
    EXPECT_EQ(Vip()->Info(), first);
}

TEST_F(Visitors, ACarClientListsItsOrderOnceObeysOnlyWhileItStaysAndSetsTheNextOnesWait) {
    AtLevel(VisitorMgr::kFirstCarClientLevel);
    Data().taskData->AddPrize(1);
    OpenWithVisitorsOnly();
    Mgr().isTest = true;
    std::vector<float> waits;
    EventMgr::Instance().AddListener(EventName::UPDATE_NEXTCDTIME, &Data(),
                                     [&](float wait) { waits.push_back(wait); });

    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Vip()); }, 10));
    ASSERT_EQ(Vip()->Info()->currentTask, VipTaskType::RecycleCar);
    // Sent before the client has reached its place. If it obeyed, it would turn round and the wait
    // for its stay would fail.
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITOR_MOVEOUT);
    ASSERT_TRUE(RunUntilVipStays()) << "a leave sent while it walks in is not its own";
    EXPECT_TRUE(IsShown("HomeUI/Right/GamesAD04"));

    auto& orders = Data().usedCarBusinessData->itemDatas;
    const std::size_t listed = orders.size();
    // Opening twice stands for a repeated tap. The order is added once, at the front of the list,
    // and is the very one held by the client's record.
    Vip()->OpenVip();
    Vip()->OpenVip();
    EXPECT_EQ(orders.size(), listed + 1);
    EXPECT_EQ(orders.front(), Vip()->Info()->targetTask);

    // Taken before the leave, as Vip() is null once the client has gone.
    const float wait = Vip()->Info()->nextCdTime;
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITOR_MOVEOUT);
    EXPECT_FALSE(Vip()->IsStaying());
    ASSERT_TRUE(RunUntil([] { return !Vip(); }, 60));

    // Another client comes; once an order is done, only the latest answers, long after its visit.
    ASSERT_TRUE(RunUntilVipStays(90));
    const float latest = Vip()->Info()->nextCdTime;
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_VIPVISITOR_MOVEOUT);
    ASSERT_TRUE(RunUntil([] { return !Vip(); }, 60));
    Mgr().isTest = false;
    // Stopping the manager keeps a third client from coming in and answering the event below.
    Mgr().SetEnabled(false);
    EventMgr::Instance().DispatchEvent(EventName::SET_NEXTCDTIME);
    // Exactly one entry is expected. Two would mean that the first client still listens after its
    // visit, and its wait could then overwrite the later one.
    EXPECT_EQ(waits, std::vector{latest});
    EXPECT_EQ(Mgr().refrshNextVipCD, latest);
    EXPECT_GT(wait, 0);
}

}  // namespace
}  // namespace game
