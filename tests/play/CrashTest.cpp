#include <gmock/gmock.h>

#include <fmt/ranges.h>
#include <cstdlib>
#include <ranges>
#include <set>

#include "drive/DrivenGame.h"
#include "drive/Hand.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/business/buildings/MarketCtrl.h"
#include "game/business/buildings/OtherBuildData.h"
#include "game/business/carshow/CarshowCtrl.h"
#include "game/business/carshow/Carshow_OnClick.h"
#include "game/business/operations/OperationStaff.h"
#include "game/business/operations/PartsWarehouse.h"
#include "game/business/roadside/GasStationCtrl.h"
#include "game/business/roadside/GasStationData.h"
#include "game/business/traffic/CarNPCMgr.h"
#include "game/business/traffic/SpecialCarMgr.h"
#include "game/business/visitors/VisitorInfo.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataMgr.h"
#include "game/data/save/SaveCodecs.h"
#include "game/data/save/SavePath.h"
#include "game/data/save/SaveUtil.h"
#include "game/data/tables/BusinessTables.h"
#include "game/data/tables/CarTables.h"
#include "game/data/tables/MissionTables.h"
#include "game/data/tables/UsedCarTables.h"
#include "game/framework/events/EventMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/missions/MissionMgr.h"
#include "game/missions/hunt/TreasureHunt_UICtrl.h"
#include "game/missions/records/AssistantData.h"
#include "game/missions/records/DailyData.h"
#include "game/missions/records/LuckyData.h"
#include "game/missions/records/MilepostData.h"
#include "game/missions/records/MissionData.h"
#include "game/missions/wheel/Award.h"
#include "game/usedcar/market/AutomarketData.h"
#include "game/usedcar/story/TaskData.h"
#include "game/workshop/construction/BuildOffer.h"
#include "game/workshop/places/WorkSpaceMgr.h"
#include "game/workshop/records/WorkshopData.h"
#include "host/storage/SqliteStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSections[] = {
    SavePath::PLAYER_DATA,
    SavePath::MONEY,
    SavePath::POPULARITY,
    SavePath::CAR_PART,
    SavePath::DIAMOND,
    SavePath::WORKSHOP,
    SavePath::SPACEPARKING,
    SavePath::UNLOCK_CD_DATA,
    SavePath::NIGHTTIME_DATA,
    SavePath::ADDATA_DATA,
    SavePath::AUTOMARKET,
    SavePath::TASK_DATA,
    SavePath::USEDCARBUSINESS_DATA,
    SavePath::CARLEVELUP_DATA,
    SavePath::SHOP_DATA,
    SavePath::OTHERBUILD_DATA,
    SavePath::CARSHOW_DATA,
    SavePath::VISITOR_DATA,
    SavePath::OPERATIONCENTER_DATA,
    SavePath::BILLBOARD_DATA,
    SavePath::CANTEEN_DATA,
    SavePath::GASSTATION_DATA,
    SavePath::TASKREWARD_DATA,
    SavePath::TASK_SCHEDULE_DATA,
    SavePath::LOGIN_DATA,
    SavePath::DAILY_DATA,
    SavePath::MISSION_DATA,
    SavePath::MILEPOST_DATA,
    SavePath::ACHIEVEMENT_DATA,
    SavePath::ASSISTANT_DATA,
    SavePath::LUCKY_DATA,
};

using Snapshot = std::map<std::string_view, std::optional<std::string>>;

/// Where two texts part, with a little before it.
std::string Difference(const std::string& first, const std::string& second) {
    const auto from = std::ranges::mismatch(first, second).in1 - first.begin();
    const auto context = static_cast<std::size_t>(std::max<std::ptrdiff_t>(from - 40, 0));
    return fmt::format("...{} is saved as ...{}", first.substr(context, 80), second.substr(context, 80));
}

/// The game, checked after every frame: a frame that made anything lasting left the save as the game
/// holds it, so a crash in any later frame returns to a state that was once whole.
class WatchedGame final : public drive::Stepper {
public:
    explicit WatchedGame(drive::Options options) : game(std::move(options)) {}

    void Step() override {
        game.Step();
        const Snapshot now = Committed();
        if (now != lastCommitted) RequireWhole();
        lastCommitted = now;
    }

    void Launch() {
        game.Launch();
        lastCommitted = Committed();
    }

    /// Leaving saves everything at once, so what the return commits is whole as of the leaving.
    void Away(double seconds) {
        game.Away(seconds);
        lastCommitted = Committed();
    }

    /// What a restart would find.
    static Snapshot Committed() {
        const auto& store = dynamic_cast<const host::SqliteStore&>(*Platform::Current().saves);
        Snapshot values;
        for (const std::string_view section : kSections)
            values[section] = store.ReadCommitted(SaveUtil::KeyOf(section));
        return values;
    }

    drive::DrivenGame game;
    int wholeChecks = 0;

private:
    /// A second full save in the same frame, which writes out every section, must find nothing to
    /// change.
    void RequireWhole() {
        GameDataMgr& data = GameDataMgr::Instance();
        if (data.GetOfflineIncome() != OfflineIncome::Settled || !data.playerData->guideData.isStart) return;
        ++wholeChecks;
        // What was committed is dated by this frame, and an absence after a crash counts from there.
        if (data.playerData->lastOffTime != Time::Now())
            throw drive::Failure(
                fmt::format("a frame committed a save dated {}", data.playerData->lastOffTime.ToString()));
        SaveUtil::Instance().ForgetImages();
        data.SaveGame();
        const auto& store = dynamic_cast<const host::SqliteStore&>(*Platform::Current().saves);
        for (const std::string_view section : kSections) {
            const std::string key = SaveUtil::KeyOf(section);
            const std::string lasting = store.ReadCommitted(key).value_or("");
            const std::string held = store.Read(key).value_or("");
            if (held == lasting) continue;
            throw drive::Failure(fmt::format("{} was changed in a frame but not made lasting: {}", section,
                                             Difference(held, lasting)));
        }
    }

    Snapshot lastCommitted;
};

/// Whatever can be tapped where the player looks: first what open windows offer, then everything else.
std::pair<std::vector<Vec2>, std::vector<Vec2>> TapPoints() {
    std::pair<std::vector<Vec2>, std::vector<Vec2>> points;
    const std::function<void(const Node&, bool)> collect = [&](const Node& node, bool inWindow) {
        if (!node.IsActive()) return;
        inWindow = inWindow || node.name == "UIContent" || node.name == "OffLineContent";
        if (drive::CanBeTapped(node))
            (inWindow ? points.first : points.second).push_back(*drive::PressPoint(node));
        for (const Ref<Node>& child : node.Children()) collect(*child, inWindow);
    };
    collect(Scene::Current().Top(), false);
    return points;
}

/// Taps that a player gives the same window before it has had enough of it.
constexpr int kPatience = 3;

/// Plays about `frames` frames, tapping now and then at random. Answers the number of purchases.
int PlayAtRandom(drive::Stepper& game, RandomSource& chance, int frames) {
    drive::Hand hand(game);
    int purchases = 0;
    // The way out of the window that the player taps in, and how often it has tapped there.
    Ref<Node> wayOut;
    int taps = 0;
    for (int frame = 0; frame < frames;) {
        const auto [inWindows, elsewhere] = TapPoints();
        // A player mostly answers the window that is open, and once it has had enough of one, leaves it
        // the way the sensible player does, whatever else it offers.
        const bool inWindow = !inWindows.empty() && chance.Range(0, 3) > 0;
        const auto& points = inWindow ? inWindows : elsewhere;
        if (!points.empty() && chance.Range(0, 3) == 0) {
            Ref<Node> out;
            if (inWindow) {
                const Ref<Node> way = drive::WayOut();
                taps = way == wayOut ? taps + 1 : 1;
                wayOut = way;
                if (taps > kPatience) std::swap(out, wayOut);
            }
            const BigNumber before = GameDataMgr::Instance().Money();
            hand.Press(out ? *drive::PressPoint(*out)
                           : points[chance.Range(0, static_cast<int>(points.size()))]);
            const BigNumber after = GameDataMgr::Instance().Money();
            if (after != before && GameUtils::Compare(before, after)) ++purchases;
        }
        const int pause = chance.Range(1, 20);
        for (int i = 0; i < pause; ++i) game.Step();
        frame += pause + 1;
    }
    return purchases;
}

int Kills() {
    const char* given = std::getenv("FORECOURT_KILLS");
    return given != nullptr ? std::atoi(given) : 25;
}

/// A player taps about at random, and the game is killed at random frames. It always starts again, from
/// the last frame that made anything lasting, with nothing damaged.
TEST(CrashTest, KillsAtRandomFramesLoseNothingThatWasPaidFor) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 7});
    drive::Hand hand(watched);
    RandomSource chance(11);

    watched.Launch();
    // Killed during the opening, it starts the opening again.
    for (int kill = 0; kill < 3; ++kill) {
        drive::FollowTutorials(watched, hand, chance.Range(0, 12));
        watched.game.Kill();
        watched.Launch();
        ASSERT_FALSE(GameDataMgr::Instance().playerData->guideData.isStart);
    }
    drive::FollowTutorials(watched, hand);
    int purchases = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        purchases += PlayAtRandom(watched, chance, chance.Range(1, 600));
        // Now and then the player has been away, and the workshop's earnings wait to be collected.
        if (chance.Range(0, 4) == 0) {
            watched.Away(chance.Range(60, 7200));
            purchases += PlayAtRandom(watched, chance, chance.Range(1, 60));
        }

        const Snapshot lasting = WatchedGame::Committed();
        watched.game.Kill();
        watched.Launch();
        ASSERT_EQ(WatchedGame::Committed(), lasting);
        GameDataMgr& data = GameDataMgr::Instance();
        if (data.playerData->guideData.isStart) {
            // Loading may open a place whose construction has run out meanwhile, but it pays nothing.
            EXPECT_EQ(ToJsonText(data.Money()), lasting.at(SavePath::MONEY).value_or(""));
        }
        EXPECT_FALSE(drive::FindShown("TipsUI/Content/DescText"));
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            ASSERT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
        drive::FollowTutorials(watched, hand);
    }
    RecordProperty("purchases", purchases);
    RecordProperty("whole_checks", watched.wholeChecks);
    EXPECT_GT(watched.wholeChecks, Kills());
    // Fewer runs may happen to buy nothing.
    if (Kills() >= 20) {
        EXPECT_GT(purchases, 0);
    }
}

/// Plays the frames that `WatchedGame` is given until the kill comes.
class Doomed final : public drive::Stepper {
public:
    struct Killed {};

    Doomed(WatchedGame& game, int frames) : game(game), left(frames) {}
    void Step() override {
        if (left-- <= 0) throw Killed();
        game.Step();
    }

private:
    WatchedGame& game;
    int left;
};

/// Plays `act` through `doomed`, a stepper that throws its `Killed` when the game's end comes, kills the
/// game then or once the act ends, and starts it again. Whether the act ran to its end before the kill.
template <class Doom, class Act>
bool KillWhen(WatchedGame& watched, Doom& doomed, Act&& act) {
    bool finished = true;
    try {
        act(doomed);
    } catch (const typename Doom::Killed&) {
        finished = false;
    }
    watched.game.Kill();
    watched.Launch();
    return finished;
}

/// The same, killed at the given frame.
template <class Act>
bool KillDuring(WatchedGame& watched, int frames, Act&& act) {
    Doomed doomed(watched, frames);
    return KillWhen(watched, doomed, act);
}

/// The owners button, the chat, the check scene with an inspection and a purchase, and the closing chat
/// with its reward, by taps.
void BuyTheStoryCar(drive::Stepper& game) {
    constexpr double kPatience = 60;
    drive::Hand hand(game);
    const auto until = [&](std::string_view path) {
        if (!game.RunUntil([path] { return static_cast<bool>(drive::FindShown(path)); }, kPatience))
            throw drive::Failure(fmt::format("{} never shows", path));
    };
    hand.Tap("HomeUI/Down/Chat");
    until("BusinessBuyChatUI/Content/Phone/Buttons/SelectOne");
    hand.Tap("BusinessBuyChatUI/Content/Phone/Buttons/SelectOne");
    until("Buttons/CollectBtn");
    hand.Tap("Buttons/CollectBtn");
    until("CheckUsedCarUI/ShowCarName/Price_3");
    game.Wait(2);
    hand.Tap("CheckUsedCar/Parks/Park_1");
    until("CheckUsedCarUI/Buttons/checkBtn");
    hand.Tap("CheckUsedCarUI/Buttons/checkBtn");
    until("CheckUsedCarUI/Buttons/recycleBtn");
    hand.Tap("CheckUsedCarUI/Buttons/recycleBtn");
    until("AddUI/Content/ComfireButton");
    hand.Tap("AddUI/Content/ComfireButton");
    until("HandbookUnLookInfoUI/Content/OkButton");
    hand.Tap("HandbookUnLookInfoUI/Content/OkButton");
    game.Wait(1);
}

/// After a launch: collects the offline income if its window shows, lets the start run for `seconds`,
/// closes every window and answers whether the game then takes input again.
bool Settle(WatchedGame& watched, Seconds seconds) {
    drive::Hand hand(watched);
    if (watched.RunUntil([] { return static_cast<bool>(drive::FindShown("OfflineUI/Content/GetButton")); },
                         1))
        hand.Tap("OfflineUI/Content/GetButton");
    if (seconds > 0) watched.RunUntil([] { return false; }, seconds);
    UIMgr::Instance().CloseAllUI();
    return watched.RunUntil([] { return UIMgr::Instance().CanDoGuide(); }, 2);
}

/// The game is killed at random frames of the owners' chats and the check scene. Each restart is in the
/// workshop, a car paid for is in the warehouse and the story has moved on for it, and a task's reward is
/// paid at most once, only for a car bought.
TEST(CrashTest, KillsInTheUsedCarTradeLoseNoCarAndPayNoRewardTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 9});
    RandomSource chance(13);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("60000"));
    watched.game.Store(SavePath::MONEY, Json::Parse("[0,0,0,5]"));

    int bought = 0;
    int paid = 0;
    // Fewer than the story's tasks, each of which the player can afford.
    constexpr int kRounds = 18;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        GameDataMgr& data = GameDataMgr::Instance();
        // Whatever was lasting, the game starts again in the workshop.
        ASSERT_EQ(data.gameState, GameState::MAIN);
        ASSERT_FALSE(Node::FindInScene("CheckUsedCar"));
        ASSERT_TRUE(Settle(watched, 1));

        const std::int64_t money = GameUtils::ListToNum(data.Money());
        const std::size_t cars = data.automarketData->recycleCarDatas.size();
        const int task = data.taskData->taskId;
        // A copy: the tables go with the game.
        const TaskConfig row = GameConfigDataBase::Require<TaskConfig>(task);

        KillDuring(watched, chance.Range(1, 1500), BuyTheStoryCar);

        AutomarketData& market = *GameDataMgr::Instance().automarketData;
        TaskData& story = *GameDataMgr::Instance().taskData;
        const std::int64_t after = GameUtils::ListToNum(GameDataMgr::Instance().Money());
        ASSERT_LE(market.recycleCarDatas.size(), cars + 1);
        const bool isBought = market.recycleCarDatas.size() == cars + 1;
        // The car, its payment and the story's step are lasting together, or none of them is.
        EXPECT_EQ(story.taskId, task + (isBought ? 1 : 0));
        EXPECT_EQ(story.tasks.size(), market.recycleCarDatas.size());
        EXPECT_EQ(market.recycleCarNum, static_cast<std::int64_t>(market.recycleCarDatas.size()));
        const std::int64_t price = isBought ? market.recycleCarDatas.back()->recyclePrice : 0;
        const std::int64_t reward = after - money + price;
        EXPECT_TRUE(reward == 0 ||
                    (isBought && (reward == row.Money || reward == row.Money + row.AdditionalMoney)))
            << "a reward of " << reward << " for task " << task;
        bought += isBought;
        paid += reward != 0;
        watched.game.Kill();
    }
    RecordProperty("cars_bought", bought);
    RecordProperty("rewards_paid", paid);
    // The kills fall before, during and after a purchase.
    EXPECT_GT(bought, 0);
    EXPECT_GT(paid, 0);
}

/// The car book's catalogue by taps: the third car, reached but not bought, bought, and its popup closed.
void BuyACatalogueCar(drive::Stepper& game) {
    drive::Hand hand(game);
    hand.Tap("HomeUI/Down/BooksList");
    hand.Tap("HandbookUI/Content/Tabs/TabBtn2");
    hand.Tap("Catalogue/CarScroll/Viewport/Content/2");
    hand.Tap("TipsUI/Content/Button");
    hand.Tap("AutoGuideUnlockUI/Content/Info/Button");
    game.Wait(1);
}

/// The game is killed at random frames around a catalogue purchase. After each restart the car is bought
/// and paid for once, or neither, and it is listed among the race cars once.
TEST(CrashTest, KillsAroundACatalogueCarsPurchaseLoseNoCarAndPayNothingTwice) {
    constexpr std::int64_t kMoney = 500'000;
    const auto price = [] { return GameConfigDataBase::Require<CarHandbookConfig>(3).NeedMoney; };
    RandomSource chance(19);
    int bought = 0;
    constexpr int kRounds = 10;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        host::TemporaryFolder folder;
        WatchedGame watched({.data = folder.Path(), .seed = 23});
        watched.game.Store(SavePath::PLAYER_DATA, Json::Parse(R"({"guideData": {"isStart": true}})"));
        watched.game.Store(SavePath::POPULARITY, Json::Parse("100"));
        watched.game.Store(SavePath::MONEY, Json::Parse("[0,500]"));
        watched.Launch();
        ASSERT_TRUE(Settle(watched, 0));

        KillDuring(watched, chance.Range(1, 150), BuyACatalogueCar);

        const PlayerData& player = *GameDataMgr::Instance().playerData;
        const bool isBought = player.autoguideIsShow.at(2);
        EXPECT_EQ(GameUtils::ListToNum(GameDataMgr::Instance().Money()), kMoney - (isBought ? price() : 0));
        EXPECT_EQ(std::ranges::count(player.racingCarUnlockIndex, 2), isBought ? 1 : 0);
        bought += isBought;
        watched.game.Kill();
    }
    RecordProperty("cars_bought", bought);
    // The kills fall before and after the payment.
    EXPECT_GT(bought, 0);
    EXPECT_LT(bought, kRounds);
}

/// The car show's first slot by taps: paid for, its car changed in the picker, and its pile collected
/// after a visit. Answers what the visit added to the pile.
std::int64_t PlayTheCarShow(drive::Stepper& game) {
    drive::Hand hand(game);
    const CarShowData& show = *GameDataMgr::Instance().carShowData;
    const auto shows = [&](std::string_view path) {
        return game.RunUntil([path] { return static_cast<bool>(drive::FindShown(path)); }, 5);
    };
    if (show.carIDs[0] == CarShowData::kNextToBuild) {
        if (GameDataMgr::Instance().GetUnlockCD(WORK_SPACE::CARSHOW) > 0) return 0;
        hand.Tap("Rest/bookParent/bookCar_1");
        if (!shows("UnlockSpaceUI/Content/UnlockButton")) throw drive::Failure("no build dialog");
        hand.Tap("UnlockSpaceUI/Content/UnlockButton");
        game.Wait(1);
        return 0;
    }
    hand.Tap("Rest/bookParent/bookCar_1");
    if (!shows("ShowCenterUI/Content/Scroll View/Viewport/Content/1/Card_BG"))
        throw drive::Failure("no picker");
    // The second card: put on show, or a replacement to confirm.
    hand.Tap("ShowCenterUI/Content/Scroll View/Viewport/Content/1/Card_BG");
    if (shows("ReplaceCarUI/Content/OkButton")) hand.Tap("ReplaceCarUI/Content/OkButton");
    game.Wait(0.5);
    hand.Tap("ShowCenterUI/Content/BgTittle/Close");
    game.Wait(1);

    const Ref<Carshow_OnClick> slot = CarshowCtrl::Instance().Slot(0);
    const std::int64_t before = slot->TotalMoney();
    EventMgr::Instance().DispatchEvent(EventName::UPDATE_CARDSHOWMONEY,
                                       VisitorInfo{.visitorLevel = CarQuality::C, .targetTruckSpace = 1});
    const std::int64_t earned = slot->TotalMoney() - before;
    game.Wait(0.5);
    if (drive::FindShown("SpaceMoney")) hand.Tap("SpaceMoney");
    game.Wait(1);
    return earned;
}

/// The money and the piles together: a build's price leaves it, a visit adds to it, and nothing else
/// changes it.
std::int64_t Holdings() {
    const GameDataMgr& data = GameDataMgr::Instance();
    double piles = 0;
    for (const float pile : data.carShowData->moneyTimes) piles += pile;
    return GameUtils::ListToNum(data.Money()) + static_cast<std::int64_t>(piles);
}

/// Killed at random frames of a slot's build, a car's change and a pile's collection, the car show starts
/// again with nothing lost and nothing paid twice: a paid build is under way or done, each car stands on
/// one slot at most, and a pile is either waiting or in the wallet.
TEST(CrashTest, KillsInTheCarShowLoseNoSlotCarOrPileAndPayNothingTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 21});
    RandomSource chance(23);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask1": true, "isNewTask2": true,
                           "isNewVisit": true, "isNewNight": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("22"));
    watched.game.Store(SavePath::MONEY, Json::Parse("[0,4]"));
    watched.game.Store(SavePath::TASK_DATA, Json::Parse(R"({"tasks": [{"carId": 3}, {"carId": 7}]})"));

    const std::int64_t price = 3000;
    int builds = 0;
    int collected = 0;
    constexpr int kRounds = 16;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        drive::Hand hand(watched);
        watched.RunUntil([] { return false; }, 1);
        UIMgr::Instance().CloseAllUI();
        ASSERT_TRUE(watched.RunUntil([] { return UIMgr::Instance().CanDoGuide(); }, 2));

        GameDataMgr& data = GameDataMgr::Instance();
        const std::int64_t holdings = Holdings();
        const bool wasUnbuilt = data.carShowData->carIDs[0] == CarShowData::kNextToBuild &&
                                data.GetUnlockCD(WORK_SPACE::CARSHOW) <= 0;
        std::int64_t earned = 0;
        if (!KillDuring(watched, chance.Range(1, 200),
                        [&](Doomed& doomed) { earned = PlayTheCarShow(doomed); })) {
            earned = -1;
        }

        const CarShowData& show = *GameDataMgr::Instance().carShowData;
        const bool isPaid = wasUnbuilt && (show.carIDs[0] != CarShowData::kNextToBuild ||
                                           GameDataMgr::Instance().GetUnlockCD(WORK_SPACE::CARSHOW) > 0);
        const std::int64_t change = Holdings() - holdings + (isPaid ? price : 0);
        // A visit cut short by the kill may or may not have been kept; anything else must balance.
        EXPECT_TRUE(change == 0 || (earned != 0 && change > 0 && (earned < 0 || change == earned)))
            << "the money and piles changed by " << change << " after a visit of " << earned;
        for (const int car : show.carIDs) {
            if (car > 0) {
                EXPECT_EQ(std::ranges::count(show.carIDs, car), 1) << "car " << car;
            }
        }
        EXPECT_EQ(show.moneyTimes[0] > 0, Holdings() > GameUtils::ListToNum(GameDataMgr::Instance().Money()));
        builds += isPaid;
        collected += show.moneyTimes[0] == 0 && earned > 0;
        // The build ends while the game is closed.
        if (GameDataMgr::Instance().GetUnlockCD(WORK_SPACE::CARSHOW) > 0) watched.Away(60);
        watched.game.Kill();
    }
    RecordProperty("builds", builds);
    RecordProperty("collected", collected);
    EXPECT_EQ(builds, 1);
    EXPECT_GT(collected, 0);
}

/// Plays the frames that `WatchedGame` is given until so many frames after a purchase has made the
/// task's reward owed, or until the closing chat offers its reward.
class KilledAfterPurchase final : public drive::Stepper {
public:
    struct Killed {};

    KilledAfterPurchase(WatchedGame& game, int frames) : game(game), left(frames) {}
    void Step() override {
        if (GameDataMgr::Instance().taskData->owedReward.IsOwed() &&
            (left-- <= 0 || drive::FindShown("AddUI/Content/ComfireButton")))
            throw Killed();
        game.Step();
    }

private:
    WatchedGame& game;
    int left;
};

/// Launches again, lets the start events run and answers the closing chat that an owed reward reopens.
/// Answers whether it showed.
bool RestartAndConfirm(WatchedGame& watched) {
    watched.game.Kill();
    watched.Launch();
    drive::Hand hand(watched);
    const auto shows = [](std::string_view path) {
        return [path] { return static_cast<bool>(drive::FindShown(path)); };
    };
    if (watched.RunUntil(shows("OfflineUI/Content/GetButton"), 1)) hand.Tap("OfflineUI/Content/GetButton");
    if (!watched.RunUntil(shows("BusinessBuyChatUI"), 2)) return false;
    if (!watched.RunUntil(shows("AddUI/Content/ComfireButton"), 60))
        throw drive::Failure("the reopened chat offers no reward");
    hand.Tap("AddUI/Content/ComfireButton");
    if (watched.RunUntil(shows("HandbookUnLookInfoUI/Content/OkButton"), 5))
        hand.Tap("HandbookUnLookInfoUI/Content/OkButton");
    watched.RunUntil([] { return false; }, 1);
    return true;
}

/// Killed after a purchase and before its closing chat is confirmed, the game starts again with that chat
/// open, and the task's reward is paid once: neither lost with the chat nor paid again by a later start.
TEST(CrashTest, AKillBeforeTheClosingChatPaysTheTaskOnceAfterTheRestart) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 17});
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("60000"));
    watched.game.Store(SavePath::MONEY, Json::Parse("[0,0,0,5]"));
    watched.Launch();

    // From the purchase's own frame to the confirm button on screen.
    constexpr int kUntilConfirm = std::numeric_limits<int>::max();
    for (const int frames : {0, 1, 45, kUntilConfirm}) {
        SCOPED_TRACE(fmt::format("killed {} frames after the purchase", frames));
        ASSERT_TRUE(watched.RunUntil([] { return UIMgr::Instance().CanDoGuide(); }, 2));
        GameDataMgr& data = GameDataMgr::Instance();
        const std::int64_t money = GameUtils::ListToNum(data.Money());
        const int task = data.taskData->taskId;
        const TaskConfig row = GameConfigDataBase::Require<TaskConfig>(task);

        KilledAfterPurchase doomed(watched, frames);
        ASSERT_FALSE(KillWhen(watched, doomed, BuyTheStoryCar)) << "the chat was confirmed before the kill";
        const OwedPlotReward owed = GameDataMgr::Instance().taskData->owedReward;
        ASSERT_EQ(owed.taskId, task);

        ASSERT_TRUE(RestartAndConfirm(watched));
        TaskData& story = *GameDataMgr::Instance().taskData;
        EXPECT_FALSE(story.owedReward.IsOwed());
        EXPECT_EQ(story.taskId, task + 1);
        const std::int64_t price =
            GameDataMgr::Instance().automarketData->recycleCarDatas.back()->recyclePrice;
        const std::int64_t paid = GameUtils::ListToNum(GameDataMgr::Instance().Money()) - money + price;
        EXPECT_EQ(paid, row.Money + (owed.star == 5 ? row.AdditionalMoney : 0));

        // Once paid, a later start opens no chat and pays nothing more.
        const std::int64_t settled = GameUtils::ListToNum(GameDataMgr::Instance().Money());
        EXPECT_FALSE(RestartAndConfirm(watched));
        EXPECT_EQ(GameUtils::ListToNum(GameDataMgr::Instance().Money()), settled);
    }
}

/// Orders the next pump by taps, then collects every pile there is.
void BuildAPumpAndCollect(drive::Stepper& game) {
    drive::Hand hand(game);
    const int next = GameDataMgr::Instance().gasStationData->unlockIndex;
    if (next < GasStationData::kPlaces) {
        hand.Tap(fmt::format("Gastations/GasStation_{}", next + 1));
        game.Wait(0.5);
        if (drive::FindShown("UnlockSpaceUI/Content/UnlockButton"))
            hand.Tap("UnlockSpaceUI/Content/UnlockButton");
        UIMgr::Instance().CloseAllUI();
        game.Wait(0.5);
    }
    while (drive::FindShown("Gastations/GasStation_1") && drive::FindShown("WorkSpaceMoney")) {
        hand.Tap("WorkSpaceMoney");
        game.Wait(0.3);
    }
}

/// No more customers come, so that only collections change the piles.
void StopTheRoad() {
    if (const Ref<CarNPCMgr> road = CarNPCMgr::Existing()) road->SetEnabled(false);
    if (const Ref<SpecialCarMgr> queue = SpecialCarMgr::Existing()) queue->SetEnabled(false);
}

/// The gas station's piles and money of a running game.
struct Till {
    std::int64_t money = 0;
    std::int64_t piles = 0;
    int ordered = 0;  ///< Pumps built or under construction.

    static Till Now() {
        const GameDataMgr& data = GameDataMgr::Instance();
        Till till{GameUtils::ListToNum(data.Money())};
        if (const Ref<GasStationCtrl> station = WorkSpaceMgr::Instance().gasStationCtrl) {
            for (const std::int64_t pile : station->GetMoneyList()) till.piles += pile;
        }
        till.ordered =
            data.gasStationData->unlockIndex + (data.GetUnlockCD(WORK_SPACE::GASSTATION) > 0 ? 1 : 0);
        return till;
    }
};

/// The game is killed at random frames while a pump is paid for and built and while its piles are
/// collected. After each restart every coin is either in the wallet, in a pile or paid for a pump that
/// stands or is being built, once.
TEST(CrashTest, KillsDuringAPumpsBuildAndAPilesCollectionLoseNothingAndPayNothingTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 21});
    RandomSource chance(23);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("60000"));
    watched.game.Store(SavePath::MONEY, Json::Parse("[0,0,0,5]"));
    watched.game.Store(SavePath::GASSTATION_DATA, Json::Parse(R"({"spaceMoney": [0, 0, 0, 0]})"));

    int built = 0;
    int collected = 0;
    constexpr int kRounds = 12;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        StopTheRoad();
        // A customer put back at its pump is served meanwhile.
        ASSERT_TRUE(Settle(watched, 2));
        // Each built pump has a pile to collect.
        const Ref<GasStationCtrl> station = WorkSpaceMgr::Instance().gasStationCtrl;
        ASSERT_TRUE(station);
        for (int pump = 0; pump < station->BuiltCount(); ++pump) station->UpdataMoney(pump, 100 + pump);
        GameDataMgr::Instance().SaveGasStationData();
        watched.Step();

        const Till before = Till::Now();
        const std::int64_t price = BuildOffer::For(WORK_SPACE::GASSTATION).price;
        KillDuring(watched, chance.Range(1, 400), BuildAPumpAndCollect);
        // Before any customer put back at its pump is served again.
        const Till after = Till::Now();
        ASSERT_GE(after.ordered, before.ordered);
        ASSERT_LE(after.ordered, before.ordered + 1);
        const bool isOrdered = after.ordered > before.ordered;
        EXPECT_EQ(after.money + after.piles + (isOrdered ? price : 0), before.money + before.piles)
            << "a pump " << (isOrdered ? "ordered" : "not ordered");
        EXPECT_EQ(std::ssize(*GameDataMgr::Instance().workshopData->GetWorkerList(SERVICE_TYPE::Gastation)),
                  GameDataMgr::Instance().gasStationData->unlockIndex);
        built += isOrdered;
        collected += after.piles < before.piles;
        // The construction ends while the game is closed.
        watched.game.Kill();
        watched.game.Away(3600);
    }
    RecordProperty("pumps_ordered", built);
    RecordProperty("piles_collected", collected);
    EXPECT_GT(built, 0);
    EXPECT_GT(collected, 0);
}

/// Builds the supermarket by taps when it is not built, waits for a tick and collects its pile.
void BuildTheMarketAndCollect(drive::Stepper& game) {
    drive::Hand hand(game);
    if (!GameDataMgr::Instance().otherBuildData->autoPartsMarketData.isUnlock) {
        hand.Tap("Market/Market_Add_Build");
        game.Wait(0.5);
        if (drive::FindShown("UnlockSpaceUI/Content/UnlockButton"))
            hand.Tap("UnlockSpaceUI/Content/UnlockButton");
        game.Wait(1);
    }
    game.Wait(MarketCtrl::kTick + 0.5);
    const Ref<MarketCtrl> market = WorkSpaceMgr::Instance().marketCtrl;
    if (market && market->spaceMoney->GetNode().IsActive())
        hand.TapAt(hand.Reach(market->spaceMoney->GetNode()));
    game.Wait(0.5);
}

/// The game is killed at random frames while the supermarket is paid for and while its pile is
/// collected. After each restart the building is paid for once if it stands and not at all if it does
/// not, and a pile is either waiting or in the wallet: what the two hold together grows only by ticks.
TEST(CrashTest, KillsDuringTheSupermarketsBuildAndItsCollectionLoseNothingAndPayNothingTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 31});
    RandomSource chance(37);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true,
                           "isNewBillboard": true, "isNewOperate1": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("60000"));
    watched.game.Store(SavePath::MONEY, Json::Parse("[0,0,0,5]"));

    // Not a whole number of ticks, so that a pile paid twice shows.
    constexpr std::int64_t kPile = 1234;
    int built = 0;
    int collected = 0;
    constexpr int kRounds = 10;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        StopTheRoad();
        ASSERT_TRUE(Settle(watched, 1));

        GameDataMgr& data = GameDataMgr::Instance();
        SpecialBuidData& market = data.otherBuildData->autoPartsMarketData;
        if (market.isUnlock) {
            market.money = kPile;
            data.SaveOtherBuildData();
            watched.Step();
        }
        const bool wasBuilt = market.isUnlock;
        const std::int64_t before = GameUtils::ListToNum(data.Money()) + market.money;
        const std::int64_t income = MarketCtrl::Row().GetMoney;
        KillDuring(watched, chance.Range(1, 600), BuildTheMarketAndCollect);

        const SpecialBuidData& after = GameDataMgr::Instance().otherBuildData->autoPartsMarketData;
        const bool isPaid = !wasBuilt && after.isUnlock;
        const std::int64_t price = isPaid ? GameConfig::Instance().unlockUsedcarMarketNeedMoney : 0;
        const std::int64_t change =
            GameUtils::ListToNum(GameDataMgr::Instance().Money()) + after.money + price - before;
        EXPECT_GE(change, 0);
        EXPECT_EQ(change % income, 0) << "the money and the pile changed by " << change;
        EXPECT_EQ(Node::FindInScene("Supermarket")->Find("UnLock")->IsActiveSelf(), after.isUnlock);
        built += isPaid;
        collected += wasBuilt && after.money == 0;
        watched.game.Kill();
    }
    RecordProperty("built", built);
    RecordProperty("collected", collected);
    EXPECT_EQ(built, 1);
    EXPECT_GT(collected, 0);
}

/// What the warehouse and the centre hold and have cost, in a running game.
struct Buildings {
    std::int64_t money = 0;
    std::int64_t diamonds = 0;
    std::int64_t parts = 0;
    int partLv = 0;
    bool isWarehouseOrdered = false;  ///< Built or under construction.
    bool isCentreOrdered = false;
    std::vector<std::string> owned;  ///< Members of every post.

    static Buildings Now() {
        const GameDataMgr& data = GameDataMgr::Instance();
        Buildings now{GameUtils::ListToNum(data.Money()), data.Diamond(), data.CarPart3(),
                      data.workshopData->partLv};
        now.isWarehouseOrdered = now.partLv > 0 || data.GetUnlockCD(WORK_SPACE::PARTHOUSE) > 0;
        now.isCentreOrdered = data.otherBuildData->operationCenterData.isUnlock ||
                              data.GetUnlockCD(WORK_SPACE::OPERATIONCENTER) > 0;
        for (int post = 1; post <= OperationStaff::kPosts; ++post) {
            for (const auto& member :
                 *OperationStaff::Owned(*data.operationCenterData, OperationStaff::GetType(post)))
                now.owned.push_back(member.menber.value_or(""));
        }
        return now;
    }
};

/// By taps: orders or levels up the warehouse, orders the centre, or hires the first partner not yet
/// owned for diamonds and puts the partner on duty.
void BuildOrHire(drive::Stepper& game) {
    drive::Hand hand(game);
    const auto tapIfShown = [&](std::string_view path) {
        game.RunUntil([path] { return static_cast<bool>(drive::FindShown(path)); }, 1);
        if (drive::FindShown(path)) hand.Tap(path);
    };
    const Buildings now = Buildings::Now();
    hand.Tap("Parts");
    tapIfShown(now.partLv > 0 ? "PartsUI/Content/Lvup/Item1/LvButton" : "UnlockSpaceUI/Content/UnlockButton");
    UIMgr::Instance().CloseAllUI();
    game.Wait(0.5);

    hand.Tap("OperationCenter");
    if (!GameDataMgr::Instance().otherBuildData->operationCenterData.isUnlock) {
        tapIfShown("UnlockSpaceUI/Content/UnlockButton");
    } else {
        tapIfShown("OperationStatusUI/Content/TitleBg/Content/Post1");
        const auto list = OperationStaff::ListOf(OperationStaff::Post::OnLine);
        const auto next = std::ranges::find_if(list, [](const OperationCenterConfig* row) {
            return !OperationStaff::IsOwned(OperationStaff::Post::OnLine, row->Member);
        });
        if (next != list.end()) {
            tapIfShown(fmt::format("Item{}/BaseBg/Btn", next - list.begin() + 1));
            tapIfShown("RoleUnLockInfoUI/Content/SelectBtn");
        }
    }
    UIMgr::Instance().CloseAllUI();
    game.Wait(0.5);
}

/// The game is killed at random frames while the warehouse and the centre are ordered, the warehouse
/// is levelled up and partners are hired. After each restart every coin, diamond and part is where it
/// was or paid for what stands, once; a construction that ended while the game was closed hands out its
/// parts once.
TEST(CrashTest, KillsDuringTheWarehouseAndTheCentresBuildsAndHiresLoseNothingAndPayNothingTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 31});
    RandomSource chance(37);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true,
        "isNewParts1": true, "isNewParts2": true, "isNewOperate1": true, "isNewOperate2": true,
        "isNewBillboard": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("60000"));
    watched.game.Store(SavePath::MONEY, Json::Parse("[0,0,0,5]"));
    watched.game.Store(SavePath::DIAMOND, Json::Parse("2000"));

    int levels = 0;
    int hires = 0;
    std::optional<Buildings> left;
    constexpr int kRounds = 14;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        StopTheRoad();
        if (left && left->partLv == 0 && left->isWarehouseOrdered) {
            EXPECT_EQ(Buildings::Now().partLv, 1);
            EXPECT_EQ(Buildings::Now().parts, left->parts + PartsWarehouse::Row(1)->Income)
                << "the first parts, once, for a construction that ended while the game was closed";
        }
        ASSERT_TRUE(Settle(watched, 0));

        const Buildings before = Buildings::Now();
        KillDuring(watched, chance.Range(1, 300), BuildOrHire);
        const Buildings after = Buildings::Now();

        std::int64_t paid = 0;
        std::int64_t handedOut = 0;
        if (after.isWarehouseOrdered && !before.isWarehouseOrdered) paid += PartsWarehouse::Row(1)->NeedMoney;
        for (int level = std::max(before.partLv, 1) + 1; level <= after.partLv; ++level) {
            paid += PartsWarehouse::Row(level)->NeedMoney;
            handedOut += PartsWarehouse::Row(level)->Income;
        }
        ASSERT_LE(after.partLv, std::max(before.partLv, 0) + 1);
        EXPECT_EQ(after.money + paid, before.money);
        EXPECT_EQ(after.parts, before.parts + handedOut);
        ASSERT_GE(after.owned.size(), before.owned.size());
        std::int64_t diamondsPaid = 0;
        for (std::size_t i = before.owned.size(); i < after.owned.size(); ++i) {
            for (const auto* row : GameConfigDataBase::GetConfigDatas<OperationCenterConfig>()) {
                if (row->Member == after.owned[i]) diamondsPaid += static_cast<std::int64_t>(row->NeedMoney);
            }
        }
        EXPECT_EQ(after.diamonds + diamondsPaid, before.diamonds);
        std::vector<std::string> unique = after.owned;
        std::ranges::sort(unique);
        EXPECT_EQ(std::ranges::unique(unique).begin(), unique.end()) << "a member owned twice";
        levels += after.partLv > std::max(before.partLv, 1) ? 1 : 0;
        hires += static_cast<int>(after.owned.size() - before.owned.size());
        // A construction ends while the game is closed.
        left = after;
        watched.game.Kill();
        watched.game.Away(3600);
    }
    RecordProperty("warehouse_levels", levels);
    RecordProperty("hires", hires);
    EXPECT_GT(levels, 0);
    EXPECT_GT(hires, 0);
}

/// The claims of the rewards' windows, by taps from the home screen's collapsible list: the current
/// milestone, then the mission panel's first daily and first main mission that wait.
void ClaimAMilestoneADailyAndAMission(drive::Stepper& game) {
    drive::Hand hand(game);
    const auto shows = [&](const std::string& path) {
        return game.RunUntil([path] { return static_cast<bool>(drive::FindShown(path)); }, 2);
    };
    hand.Tap("ShrinkList/MilepostButton");
    const std::string milestone = fmt::format("MilepostUI/Content/Scroll/Viewport/Content/{}/GetButton",
                                              GameDataMgr::Instance().milepostData->currIndex);
    if (shows(milestone)) hand.Tap(milestone);
    game.Wait(0.5);
    hand.Tap("MilepostUI/Content/bg/CloseButton");
    game.Wait(1);
    hand.Tap("ShrinkList/MissionButton");
    if (shows("DailyScroll/Viewport/Content/MissionItem/GetButton"))
        hand.Tap("DailyScroll/Viewport/Content/MissionItem/GetButton");
    game.Wait(0.5);
    hand.Tap("Content/MissionBtn/Button");
    if (shows("MissionScroll/Viewport/Content/MissionItem/GetButton"))
        hand.Tap("MissionScroll/Viewport/Content/MissionItem/GetButton");
    game.Wait(0.5);
    hand.Tap("MissionUI/Content/bg/CloseButton");
    game.Wait(1);
}

/// What the milestones, dailies and main missions have paid so far, by their claimed cells.
struct Claims {
    std::set<std::string> milestones;
    std::set<std::string> dailies;
    std::set<std::string> missions;
    std::int64_t money = 0;
    std::int64_t diamonds = 0;

    static Claims Now() {
        const GameDataMgr& data = GameDataMgr::Instance();
        Claims claims{.money = GameUtils::ListToNum(data.Money()), .diamonds = data.Diamond()};
        const auto collect = [](const MissionCells& cells, std::set<std::string>& into) {
            for (const auto& [id, cell] : cells) {
                if (cell->isGet) into.insert(id);
            }
        };
        collect(data.milepostData->milepostCurrent, claims.milestones);
        collect(data.dailyData->dailyCurrent, claims.dailies);
        collect(data.missionData->missionCurrent, claims.missions);
        return claims;
    }

    std::size_t Count() const { return milestones.size() + dailies.size() + missions.size(); }

    /// What was claimed since `before`: money and diamonds.
    std::pair<std::int64_t, std::int64_t> PaidSince(const Claims& before) const {
        std::pair<std::int64_t, std::int64_t> paid;
        const auto add = [&]<class Row>(const std::set<std::string>& now, const std::set<std::string>& then,
                                        auto money, auto diamonds) {
            for (const std::string& id : now) {
                if (then.contains(id)) continue;
                const Row& row = GameConfigDataBase::Require<Row>(id);
                paid.first += row.*money;
                paid.second += row.*diamonds;
            }
        };
        add.template operator()<MilepostConfig>(milestones, before.milestones, &MilepostConfig::GetMoeny,
                                                &MilepostConfig::GetDiamoend);
        add.template operator()<DailyConfig>(dailies, before.dailies, &DailyConfig::RewardMoney,
                                             &DailyConfig::RewardDemoend);
        add.template operator()<MissionConfig>(missions, before.missions, &MissionConfig::GetMoeny,
                                               &MissionConfig::GetDiamoend);
        return paid;
    }
};

/// Plays the frames that `WatchedGame` is given until so many frames after so many claims.
class KilledAfterClaims final : public drive::Stepper {
public:
    struct Killed {};

    KilledAfterClaims(WatchedGame& game, int claims, int frames)
        : game(game), start(Claims::Now().Count()), claims(claims), left(frames) {}
    void Step() override {
        if (Claims::Now().Count() >= start + claims && left-- <= 0) throw Killed();
        game.Step();
    }

private:
    WatchedGame& game;
    std::size_t start;
    std::size_t claims;
    int left;
};

/// The game is killed at random frames while a milestone, a daily and a main mission are claimed. After
/// each restart every claimed one has been paid once and every unclaimed one not at all, and the records
/// agree with their claims: the milestone reached, the count of main missions and those on display.
TEST(CrashTest, KillsDuringTheClaimsOfMilestonesDailiesAndMissionsPayEachOnce) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 41});
    RandomSource chance(43);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("60000"));
    watched.game.Store(SavePath::DAILY_DATA, Json::Parse(R"({"updateTime": "2026-05-01T09:00:00"})"));
    watched.Launch();
    // Every milestone, the four dailies and the first main missions have been reached.
    MissionMgr& hub = MissionMgr::Instance();
    for (const auto* row : GameConfigDataBase::GetConfigDatas<MilepostConfig>())
        hub.AddMilepost(row->id, row->Target);
    for (const char* id : {"1", "2", "3", "4"})
        hub.AddDaily(id, GameConfigDataBase::Require<DailyConfig>(id).Target);
    for (const auto* row : GameConfigDataBase::GetConfigDatas<MissionConfig>() | std::views::take(12))
        hub.AddMission(row->id, row->Target);
    watched.Step();
    watched.game.Kill();

    int claims = 0;
    constexpr int kRounds = 10;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        StopTheRoad();
        ASSERT_TRUE(Settle(watched, 1));
        const Claims before = Claims::Now();

        // Mostly in the frames around a claim, where a reward and its record could part.
        KilledAfterClaims doomed(watched, chance.Range(1, 4), chance.Range(0, 12));
        KillWhen(watched, doomed, ClaimAMilestoneADailyAndAMission);

        const GameDataMgr& data = GameDataMgr::Instance();
        const Claims after = Claims::Now();
        const auto [money, diamonds] = after.PaidSince(before);
        EXPECT_EQ(after.money - before.money, money);
        EXPECT_EQ(after.diamonds - before.diamonds, diamonds);
        EXPECT_TRUE(std::ranges::includes(after.missions, before.missions));
        const int milestones = static_cast<int>(after.milestones.size());
        EXPECT_EQ(data.milepostData->currIndex,
                  std::min(milestones, GameConfigDataBase::GetLength<MilepostConfig>() - 1));
        const MissionData& missions = *data.missionData;
        EXPECT_EQ(missions.completeCount, static_cast<int>(after.missions.size()));
        EXPECT_EQ(missions.currShow.size(), 4u);
        for (const int position : missions.currShow) {
            EXPECT_FALSE(after.missions.contains(RowAt<MissionConfig>(position)->id)) << "shown once claimed";
        }
        std::vector<std::string> order = data.dailyData->currShowId;
        std::ranges::sort(order);
        EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        claims += static_cast<int>(after.Count() - before.Count());
        watched.game.Kill();
    }
    RecordProperty("claims", claims);
    EXPECT_GT(claims, 3);
}

/// What a hunt's collection changes: the three currencies and the cooldown.
struct HuntWallet {
    static HuntWallet Now() {
        const GameDataMgr& data = GameDataMgr::Instance();
        return {data.Diamond(), GameUtils::ListToNum(data.Money()), data.CarPart3(),
                data.playerData->huntTime};
    }

    std::int64_t diamonds = 0;
    std::int64_t money = 0;
    std::int64_t parts = 0;
    DateTime huntTime;
};

/// Opens the hunt, turns the first card, and collects what it gave once, or three times for diamonds.
/// `totals` learns what the window is about to pay.
void CollectAHunt(drive::Stepper& game, bool triple, std::array<std::int64_t, 3>& totals) {
    drive::Hand hand(game);
    const auto shows = [&](std::string_view path) {
        if (!game.RunUntil([path] { return static_cast<bool>(drive::FindShown(path)); }, 10))
            throw drive::Failure(fmt::format("{} never shows", path));
    };
    hand.Tap("HomeUI/Down/Store_Flop");
    shows("TreasureHuntUI/Content/Cards/Card1/Card/Card_Back");
    hand.Tap("TreasureHuntUI/Content/Cards/Card1/Card/Card_Back");
    // The first pick is never the obstacle.
    const auto& window = Node::FindInScene("TreasureHuntUI")->At<TreasureHunt_UICtrl>(".");
    const Ref<Button> collect =
        Node::FindInScene("TreasureHuntUI")->Find("Content/Bottom/GetRewardButton")->Get<Button>();
    if (!game.RunUntil([&] { return collect->interactable; }, 10)) throw drive::Failure("no step ends");
    totals = window.Hunt().rewardsNum;
    hand.Tap("TreasureHuntUI/Content/Bottom/GetRewardButton");
    const std::string button =
        triple ? "Tips_Success/Content/DiamondButton" : "Tips_Success/Content/GetButton";
    shows(button);
    hand.Tap(button);
    game.Wait(1);
}

/// The game is killed at random frames of a hunt, from its opening to the flight of what it paid. After
/// each restart the hunt is either paid in full, once, with its diamonds taken and its cooldown running,
/// or not paid at all.
TEST(CrashTest, KillsAroundAHuntsCollectionLoseNothingAndPayNothingTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 31});
    RandomSource chance(37);
    watched.game.Store(SavePath::PLAYER_DATA,
                       Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true, "isNewNight": true,
                           "isUnlockDiamond": true}})"));
    watched.game.Store(SavePath::POPULARITY, Json::Parse("120"));
    watched.game.Store(SavePath::DIAMOND, Json::Parse("2000"));

    int paid = 0;
    int unpaid = 0;
    constexpr int kRounds = 12;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        ASSERT_TRUE(Settle(watched, 0));
        const HuntWallet before = HuntWallet::Now();
        const bool triple = kill % 2 == 1;
        std::array<std::int64_t, 3> totals{-1, -1, -1};
        KillDuring(watched, chance.Range(1, 320),
                   [&](Doomed& doomed) { CollectAHunt(doomed, triple, totals); });

        const HuntWallet after = HuntWallet::Now();
        const int times = triple ? 3 : 1;
        const bool isPaid =
            after.diamonds != before.diamonds || after.parts != before.parts || after.money != before.money;
        if (isPaid) {
            ASSERT_NE(totals[0], -1) << "paid before the pick ended";
            EXPECT_EQ(after.diamonds, before.diamonds + totals[0] * times - (triple ? 100 : 0));
            EXPECT_EQ(after.money, before.money + totals[1] * times);
            EXPECT_EQ(after.parts, before.parts + totals[2] * times);
            EXPECT_GT(after.huntTime, Time::Now().AddSeconds(200)) << "the cooldown is lasting with the pay";
        }
        paid += isPaid;
        unpaid += !isPaid;
        watched.game.Kill();
        watched.game.Away(301);
    }
    RecordProperty("hunts_paid", paid);
    RecordProperty("hunts_unpaid", unpaid);
    EXPECT_GT(paid, 0);
    EXPECT_GT(unpaid, 0);
}

/// What a prize of the lucky wheel can change, in a running game.
struct WheelHoldings {
    std::int64_t money = 0;
    std::int64_t diamonds = 0;
    std::int64_t parts = 0;
    std::size_t cars = 0;
    LuckyData lucky;

    static WheelHoldings Now() {
        const GameDataMgr& data = GameDataMgr::Instance();
        return {GameUtils::ListToNum(data.Money()), data.Diamond(), data.CarPart3(),
                data.taskData->tasks.size(), SaveUtil::LoadData<LuckyData>(SavePath::LUCKY_DATA)};
    }
};

/// Opens the wheel by taps, spins it for diamonds, and closes it with whatever its prize opened once it
/// has paid.
void SpinForDiamonds(drive::Stepper& game) {
    drive::Hand hand(game);
    const auto until = [&](std::string_view path) {
        if (!game.RunUntil([path] { return static_cast<bool>(drive::FindShown(path)); }, 15))
            throw drive::Failure(fmt::format("{} never shows", path));
    };
    hand.Tap("Left/RainbowVeiw");
    until("LuckyTurntableUI/Content/Diamond_Button");
    hand.Tap("LuckyTurntableUI/Content/Diamond_Button");
    until("LuckyTurntableUI/Content/CloseButton");
    UIMgr::Instance().CloseAllUI();
    game.Wait(1);
}

/// The game is killed at random frames before, during and after a spin of the lucky wheel for diamonds.
/// After the restart, the wheel's next opening settles a spin that was cut off. Then either nothing has
/// changed, or the price was paid once and exactly one prize of the table once: never a price without
/// its prize, nor a prize twice.
TEST(CrashTest, KillsDuringASpinOfTheLuckyWheelLoseNoPrizeAndPayNoneTwice) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 41});
    RandomSource chance(43);
    watched.game.Store(SavePath::PLAYER_DATA, Json::Parse(R"({"guideData": {"isStart": true}})"));

    int spins = 0;
    int cutOff = 0;
    constexpr int kRounds = 12;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.game.Store(SavePath::DIAMOND, Json::Parse("100"));
        watched.game.Store(SavePath::LUCKY_DATA, Json::Parse(R"({"chanceNum": 0, "owedIndex": -1})"));
        watched.Launch();
        ASSERT_TRUE(Settle(watched, 1));
        const WheelHoldings before = WheelHoldings::Now();
        ASSERT_FALSE(before.lucky.IsOwed());
        const std::int64_t perMinute = GameDataMgr::Instance().workshopData->GetOfflineAverage();
        const int price =
            GameConfigDataBase::GetConfigDatas<LuckyTurntableDiamondConcumeConfig>().at(0)->Consume;
        std::vector<WheelHoldings> prizes;
        for (const auto* row : GameConfigDataBase::GetConfigDatas<LuckyTurntableRewordConfig>()) {
            const Award award = Award::FromRow(*row, static_cast<int>(prizes.size()));
            WheelHoldings paid = before;
            paid.diamonds -= price;
            switch (award.TYPE) {
                case AWARD_TYPE::MONEY: paid.money += award.Amount(perMinute); break;
                case AWARD_TYPE::DIAMOND: paid.diamonds += award.Amount(perMinute); break;
                case AWARD_TYPE::PART_3: paid.parts += award.Amount(perMinute); break;
                case AWARD_TYPE::CAR: ++paid.cars; break;
                default: break;  // Popularity, which the workshop raises too.
            }
            prizes.push_back(paid);
        }

        KillDuring(watched, chance.Range(1, 420), SpinForDiamonds);
        const bool wasOwed = SaveUtil::LoadData<LuckyData>(SavePath::LUCKY_DATA).IsOwed();
        ASSERT_TRUE(Settle(watched, 1));
        {
            drive::Hand hand(watched);
            hand.Tap("Left/RainbowVeiw");
            ASSERT_TRUE(watched.RunUntil(
                [] { return static_cast<bool>(drive::FindShown("LuckyTurntableUI/Content/CloseButton")); },
                3));
            UIMgr::Instance().CloseAllUI();
            watched.RunUntil([] { return false; }, 1);
        }
        const WheelHoldings after = WheelHoldings::Now();
        EXPECT_FALSE(after.lucky.IsOwed());
        EXPECT_FALSE(SaveUtil::LoadData<LuckyData>(SavePath::LUCKY_DATA).IsOwed());
        const bool spun = after.lucky.chanceNum == 1;
        if (!spun) {
            EXPECT_EQ(after.lucky.chanceNum, 0);
            EXPECT_EQ(after.diamonds, before.diamonds);
            EXPECT_EQ(after.parts, before.parts);
            EXPECT_EQ(after.cars, before.cars);
        } else {
            const auto matches = std::ranges::count_if(prizes, [&](const WheelHoldings& paid) {
                return paid.money == after.money && paid.diamonds == after.diamonds &&
                       paid.parts == after.parts && paid.cars == after.cars;
            });
            EXPECT_GE(matches, 1) << "diamonds " << before.diamonds << " to " << after.diamonds << ", money "
                                  << before.money << " to " << after.money << ", parts " << after.parts;
        }
        spins += spun;
        cutOff += wasOwed;
        watched.game.Kill();
    }
    RecordProperty("spins", spins);
    RecordProperty("cut_off", cutOff);
    EXPECT_GT(spins, 0);
    EXPECT_GT(cutOff, 0);
}

TEST(CrashTest, OneSeedClockAndPlayGiveTheSameSaveTwice) {
    std::vector<std::map<std::string_view, Json>> saves;
    for (int run = 0; run < 2; ++run) {
        drive::DrivenGame game({.seed = 3});
        RandomSource chance(5);
        game.Launch();
        drive::Hand hand(game);
        drive::FollowTutorials(game, hand);
        PlayAtRandom(game, chance, 1500);
        game.Away(600);
        game.Wait(2);
        PlayAtRandom(game, chance, 600);
        game.Quit();
        auto& save = saves.emplace_back();
        for (const std::string_view section : kSections) save[section] = game.Load(section);
    }
    for (const std::string_view section : kSections)
        EXPECT_EQ(saves[0][section], saves[1][section]) << section;
}

/// Claims every assistant step there is by taps: by the strip's claim button and by the window's, in turn.
void ClaimTheSteps(drive::Stepper& game) {
    drive::Hand hand(game);
    bool byWindow = false;
    while (GameDataMgr::Instance().assistantData->CurrentRow()) {
        if (byWindow) {
            hand.Tap("AssistantContent/Bg");
            if (!game.RunUntil(
                    [] { return static_cast<bool>(drive::FindShown("AssistantUI/Content/RewardButton")); },
                    2))
                throw drive::Failure("the window offers no claim");
            hand.Tap("AssistantUI/Content/RewardButton");
        } else {
            hand.Tap("AssistantContent/Bg/DoneButton");
        }
        game.Wait(0.5);
        byWindow = !byWindow;
    }
}

/// Killed at random frames of the assistant's claims, the game starts again with every step it holds as
/// claimed paid exactly once, and none paid that it does not hold as claimed.
TEST(CrashTest, KillsDuringTheAssistantsClaimsPayEachStepOnce) {
    host::TemporaryFolder folder;
    WatchedGame watched({.data = folder.Path(), .seed = 27});
    RandomSource chance(29);
    watched.game.Store(
        SavePath::PLAYER_DATA,
        Json::Parse(R"({"guideData": {"isStart": true, "isNewTask2": true, "isAssistant": true}})"));
    watched.game.Store(SavePath::DIAMOND, Json::Parse("0"));
    // A copy: the tables go with the game. Every step has reached its target.
    watched.Launch();
    std::vector<TaskAssistantConfig> rows;
    std::vector<std::string> cells;
    for (const auto* row : GameConfigDataBase::GetConfigDatas<TaskAssistantConfig>()) {
        rows.push_back(*row);
        cells.push_back(fmt::format(R"("{}": {{"isGet": false, "currentNum": {}}})", row->id, row->Target));
    }
    watched.game.Kill();
    watched.game.Store(
        SavePath::ASSISTANT_DATA,
        Json::Parse(fmt::format(R"({{"currIndex": 0, "missionCurrent": {{{}}}}})", fmt::join(cells, ", "))));

    int claims = 0;
    constexpr int kRounds = 8;
    for (int kill = 0; kill < kRounds; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        watched.Launch();
        ASSERT_TRUE(Settle(watched, 0));
        GameDataMgr& data = GameDataMgr::Instance();
        const std::int64_t money = GameUtils::ListToNum(data.Money());
        const std::int64_t diamonds = data.Diamond();
        const int step = data.assistantData->currIndex;

        KillDuring(watched, chance.Range(1, 60), ClaimTheSteps);

        AssistantData& steps = *GameDataMgr::Instance().assistantData;
        ASSERT_GE(steps.currIndex, step);
        ASSERT_LE(steps.currIndex, std::ssize(rows));
        std::int64_t owedMoney = 0;
        std::int64_t owedDiamonds = 0;
        for (int index = 0; index < std::ssize(rows); ++index) {
            const TaskAssistantConfig& row = rows[index];
            EXPECT_EQ(steps.CurrentData(row.id).isGet, index < steps.currIndex) << row.id;
            if (index < step || index >= steps.currIndex) continue;
            owedMoney += row.GetMoeny > 0 ? row.GetMoeny : 0;
            owedDiamonds += row.GetMoeny > 0 ? 0 : row.GetDiamoend;
        }
        EXPECT_EQ(GameUtils::ListToNum(GameDataMgr::Instance().Money()) - money, owedMoney);
        EXPECT_EQ(GameDataMgr::Instance().Diamond() - diamonds, owedDiamonds);
        claims += steps.currIndex - step;
        watched.game.Kill();
    }
    RecordProperty("claims", claims);
    EXPECT_GT(claims, 0);
}

}  // namespace
}  // namespace game
