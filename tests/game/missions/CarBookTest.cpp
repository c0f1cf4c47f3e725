/*
 * Checks the car book in two ways. The first tests build its card list and progress width from
 * plain values, without a game, and look at order and count. The others launch a game with stored
 * cars, money or popularity, open the book and tap cells on its tabs, then compare the cells with
 * the player's records. Owned cars, catalogue cars and achievements share the HandbookItem cell,
 * but what marks or locks it comes from a different record on each tab.
 */
#include <gmock/gmock.h>

#include "game/data/save/SavePath.h"
#include "game/data/tables/CarTables.h"
#include "game/missions/handbook/HandCardItemInfo.h"
#include "game/missions/handbook/HandbookItem.h"
#include "game/missions/handbook/Handbook_UICtrl.h"
#include "game/missions/records/AchieveMentData.h"
#include "game/support/GameTest.h"
#include "game/tutorial/GuideData.h"
#include "game/usedcar/story/TaskData.h"

namespace game {
namespace {

using testing::ElementsAre;

// The text id and CarId hold the same number; the other columns keep their defaults.
CarHandbookConfig Row(int id, std::string grade) {
    CarHandbookConfig row;
    row.id = std::to_string(id);
    row.CarId = id;
    row.Grade = std::move(grade);
    return row;
}

// The day falls in April 2026, so a higher day means a newer car.
std::shared_ptr<TaskFinshInfo> Owned(int carId, int day, bool seen = false) {
    return std::make_shared<TaskFinshInfo>(TaskFinshInfo{carId, DateTime(2026, 4, day), seen, "999"});
}

TEST(CarBookCardsTest, OwnedCarsComeBestGradeFirstNewestFirstThenAPlaceholderForEachCarNotOwned) {
    // Build receives the addresses of these rows, so they are named variables that live until the
    // test ends.
    const CarHandbookConfig c1 = Row(1, "C"), c2 = Row(2, "C"), b3 = Row(3, "B"), s4 = Row(4, "S"),
                            ss5 = Row(5, "SS"), a6 = Row(6, "A");
    const DateTime now(2026, 5, 1);
    // Car 2 twice, car 9 outside the catalogue, cars 1 and 6 not owned.
    const CarBookCards book = CarBookCards::Build(
        {&c1, &c2, &b3, &s4, &ss5, &a6},
        {Owned(2, 3), Owned(3, 1), Owned(9, 2), Owned(2, 5, true), Owned(4, 4), Owned(5, 2)}, now);

    // Grades run SS, S, B, C, which puts 5, 4 and 3 first. The two cards of car 2 follow with the
    // newer one, of 5 April, ahead. Car 9 is dropped, and cars 1 and 6 each leave a placeholder
    // with id 999.
    std::vector<std::pair<int, int>> order;
    for (const auto& card : book.cards) order.emplace_back(card->carID, card->unlookTime.Day());
    EXPECT_THAT(order, ElementsAre(std::pair{5, 2}, std::pair{4, 4}, std::pair{3, 1}, std::pair{2, 5},
                                   std::pair{2, 3}, std::pair{999, 1}, std::pair{999, 1}));
    // Counts records and not different cars: car 2 counts twice and the unknown car 9 not at all.
    EXPECT_EQ(book.owned, 5);
    EXPECT_TRUE(book.cards[3]->state);
    EXPECT_FALSE(book.cards[4]->state);
    EXPECT_EQ(book.cards.back()->Grade, CarQuality::None);
    // Placeholders have no date of their own and take the time passed to Build.
    EXPECT_EQ(book.cards.back()->unlookTime, now);

    const CarBookCards empty = CarBookCards::Build({&c1, &c2}, {}, now);
    EXPECT_EQ(empty.owned, 0);
    EXPECT_TRUE(std::ranges::all_of(empty.cards, [](const auto& card) { return card->IsPlaceholder(); }));
}

TEST(CarBookCardsTest, CardsOfTheSameGradeAndTimeTakeTheOrderOfTheBooksOwnPass) {
    const CarHandbookConfig c1 = Row(1, "C"), c2 = Row(2, "C"), b3 = Row(3, "B");
    // Two cars granted in the same second: the pass turns them round, where a stable sort would not.
    const CarBookCards book =
        CarBookCards::Build({&c1, &c2, &b3}, {Owned(1, 3), Owned(2, 3), Owned(3, 1)}, DateTime(2026, 5, 1));
    std::vector<int> order;
    for (const auto& card : book.cards) order.push_back(card->carID);
    EXPECT_THAT(order, ElementsAre(3, 2, 1));
}

TEST(CarBookCardsTest, TheProgressFillNeverLeavesItsFrame) {
    // The width is the owned share of 593: 10 of 20 gives 296.5. More cars than the book holds,
    // such as 26 of 20, stay at the full 593, and a book of size 0 gives 0 without a division.
    for (const auto& [owned, size, width] :
         {std::tuple{0, 20, 0.0f}, std::tuple{10, 20, 296.5f}, std::tuple{20, 20, 593.0f},
          std::tuple{26, 20, 593.0f}, std::tuple{3, 0, 0.0f}}) {
        EXPECT_FLOAT_EQ(ProgressWidth(owned, size, 593), width) << owned << " of " << size;
    }
}

class CarBookTest : public GameTest {
protected:
    // Car 6 is there twice, the older record already seen and the newer not. Car 14 falls between
    // them in time and is not seen.
    static constexpr std::string_view kCars = R"({"tasks": [
        {"carId": 6, "finshTime": "2026-04-30T10:00:00", "bookListItemState": true, "TaskId": "999"},
        {"carId": 14, "finshTime": "2026-04-30T11:00:00", "bookListItemState": false, "TaskId": "1"},
        {"carId": 6, "finshTime": "2026-04-30T12:00:00", "bookListItemState": false, "TaskId": "999"}]})";

    Handbook_UICtrl& OpenBook() {
        Handbook_UICtrl& book = Handbook_UICtrl::Open();
        Run(1);
        return book;
    }

    static HandbookItem& Cell(std::string_view list, int index) {
        // Looks the cell up again on every call, by its position in the named list, so a caller
        // gets the one that stands there now.
        return *Find(fmt::format("{}/CarScroll/Viewport/Content/{}", list, index)).Get<HandbookItem>();
    }
};

TEST_F(CarBookTest, TappingACardShowsItsDetailsAndMarksEveryRecordOfTheCarSeen) {
    Store(SavePath::TASK_DATA, kCars);
    LaunchToHomeScreen();
    Tap("HomeUI/Down/BooksList");
    ASSERT_TRUE(RunUntilShown("HandbookUI/Content/Bg"));
    Run(1);
    // Both records of car 6 count, hence 3 and not 2.
    EXPECT_EQ(TextOf("ProgressBg/Text"), "3/20");
    EXPECT_FLOAT_EQ(Find("ProgressBg/progress").Size().x, 3.0f / 20 * 593);
    // The second Haulo is the newer, so the one not seen yet stands before the one seen.
    EXPECT_EQ(Cell("Bg", 0).CarId, 14);
    EXPECT_TRUE(Cell("Bg", 0).IsMarked());
    EXPECT_TRUE(Cell("Bg", 1).IsMarked());
    EXPECT_FALSE(Cell("Bg", 2).IsMarked());
    EXPECT_TRUE(Cell("Bg", 3).IsPlaceholder());

    // A placeholder opens nothing.
    Tap("Bg/CarScroll/Viewport/Content/3");
    EXPECT_FALSE(RunUntilShown("HandbookInfoUI", 0.5f));

    Tap("Bg/CarScroll/Viewport/Content/2");
    ASSERT_TRUE(RunUntilShown("HandbookInfoUI/Content/OkButton"));
    EXPECT_EQ(TextOf("HandbookInfoUI/Content/UsedcarProfitText"), "Used-car income +2%");
    // Both cards of the car, the one tapped and the other in view.
    EXPECT_FALSE(Cell("Bg", 1).IsMarked());
    EXPECT_FALSE(Cell("Bg", 2).IsMarked());
    EXPECT_TRUE(Cell("Bg", 0).IsMarked());
    // The highlight belongs to the tapped card alone, unlike the seen mark, which all cards of the
    // car share.
    EXPECT_TRUE(IsShown("Bg/CarScroll/Viewport/Content/2/Bg/hightlight"));
    EXPECT_FALSE(IsShown("Bg/CarScroll/Viewport/Content/0/Bg/hightlight"));
    Tap("HandbookInfoUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("HandbookInfoUI"));

    Launch();
    const auto& cars = Data().taskData->tasks;
    // Records 0 and 2 are the two of car 6. The tap changed both, and the save has kept it.
    EXPECT_TRUE(cars[0]->bookListItemState && cars[2]->bookListItemState);
    EXPECT_FALSE(cars[1]->bookListItemState);
}

TEST_F(CarBookTest, ClosingBringsTheHomeScreenBackEvenAfterAPopupOverTheBook) {
    Store(SavePath::TASK_DATA, kCars);
    LaunchToHomeScreen();
    OpenBook();
    Tap("Bg/CarScroll/Viewport/Content/0");
    Tap("HandbookInfoUI/Content/OkButton");
    ASSERT_TRUE(RunUntilGone("HandbookInfoUI"));
    Run(1);
    // Behind the book the home screen stays away, and comes back when the book closes, however it closes.
    EXPECT_FALSE(IsShown("HomeUI/Down/BooksList"));
    // Closes the book without its own button, so bringing back the home screen cannot hang on that
    // button's handler.
    Windows().CloseAllUI();
    ASSERT_TRUE(RunUntilGone("HandbookUI"));
    EXPECT_TRUE(RunUntilShown("HomeUI/Down/BooksList", 2));
}

TEST_F(CarBookTest, TheCloseButtonGoesOnWithTheBooksTutorialOnlyWhenItIsHalfDone) {
    for (const int state : {1, 2, 3}) {
        LaunchToHomeScreen();
        OpenBook();
        GuideData& guide = Data().playerData->guideData;
        guide.isBoolList = state;
        // Queued by hand after the book is open, so an empty queue at the end shows that the close
        // button ran the lesson. This is expected for state 2 alone.
        guide.guideTYPEs = {GUIDE_TYPE::UNLOCK_BOOK};
        Tap("HandbookUI/Content/Tittle/CloseButton");
        ASSERT_TRUE(RunUntilGone("HandbookUI"));
        // The lesson has no steps yet, so running it takes it off the queue and shows nothing.
        EXPECT_EQ(guide.guideTYPEs.empty(), state == 2) << state;
    }
}

TEST_F(CarBookTest, ACatalogueCarUnlocksAtItsPopularityAndIsBoughtOnceForTheNextRowsPrice) {
    Store(SavePath::POPULARITY, "100");
    // The second number counts thousands, so this is 500'000.
    Store(SavePath::MONEY, "[0,500]");
    // The car was listed once already, as an older save may have it.
    Store(SavePath::PLAYER_DATA, R"({"guideData": {"isStart": true}, "racingCarUnlockIndex": [0, 1, 2]})");
    LaunchToHomeScreen();
    OpenBook().ShowTab(Handbook_UICtrl::Tab::Catalogue);
    Run(1);
    // At popularity 100, car 0 is already bought, car 3 is unlocked and waiting to be bought, and
    // car 6 needs 140 and hides its name.
    EXPECT_FALSE(Cell("Catalogue", 0).IsMarked());
    EXPECT_FALSE(Cell("Catalogue", 0).IsLocked());
    EXPECT_TRUE(Cell("Catalogue", 3).IsMarked());
    EXPECT_TRUE(Cell("Catalogue", 6).IsLocked());
    EXPECT_EQ(TextOf("Catalogue/CarScroll/Viewport/Content/6/Locked/Need/NeedText"), "140");
    EXPECT_EQ(TextOf("Catalogue/CarScroll/Viewport/Content/6/Bg/NameBg/NameText"), "???");

    // Locked: only the condition.
    Tap("Catalogue/CarScroll/Viewport/Content/6");
    EXPECT_FALSE(RunUntilShown("TipsUI", 0.5f));

    // Reached: bought for the money of the row after it, once.
    Tap("Catalogue/CarScroll/Viewport/Content/2");
    ASSERT_TRUE(RunUntilShown("TipsUI/Content/Button"));
    EXPECT_EQ(TextOf("TipsUI/Content/DescText"), "Unlock this car for 9600 cash?");
    // A tap beside the box is no yes: it would spend the money unasked.
    Tap("TipsUI/BG");
    Run(1);
    // The full sum is still there and the question still open, so the tap beside it neither bought
    // nor cancelled.
    EXPECT_EQ(Cash(), 500'000);
    ASSERT_TRUE(IsShown("TipsUI/Content/Button"));
    Tap("TipsUI/Content/Button");
    ASSERT_TRUE(RunUntilShown("AutoGuideUnlockUI/Content/Info/Button"));
    EXPECT_EQ(TextOf("AutoGuideUnlockUI/Content/Info/Name"), "Plodwick");
    EXPECT_EQ(TextOf("AutoGuideUnlockUI/Content/Info/RestProfitText"), "Car show income +2%");
    EXPECT_EQ(Cash(), 500'000 - 9'600);
    EXPECT_FALSE(Cell("Catalogue", 2).IsMarked());
    Tap("AutoGuideUnlockUI/Content/Info/Button");
    ASSERT_TRUE(RunUntilGone("AutoGuideUnlockUI"));

    // Bought: its details, and nothing more to pay.
    Tap("Catalogue/CarScroll/Viewport/Content/2");
    ASSERT_TRUE(RunUntilShown("HandbookInfoUI/Content/OkButton"));
    EXPECT_EQ(Cash(), 500'000 - 9'600);

    Launch();
    EXPECT_EQ(Cash(), 500'000 - 9'600);
    // Index 2 was in the list before the purchase, and buying must not add it a second time. What
    // records the purchase is autoguideIsShow.
    EXPECT_THAT(Data().playerData->racingCarUnlockIndex, ElementsAre(0, 1, 2));
    EXPECT_TRUE(Data().playerData->autoguideIsShow.at(2));
}

TEST_F(CarBookTest, TooLittleMoneyChangesNothingButOpensTheShop) {
    Store(SavePath::POPULARITY, "100");
    // 9'000 in cash, 600 short of the price of 9'600.
    Store(SavePath::MONEY, "[0,9]");
    LaunchToHomeScreen();
    OpenBook().ShowTab(Handbook_UICtrl::Tab::Catalogue);
    Run(1);
    Tap("Catalogue/CarScroll/Viewport/Content/2");
    Tap("TipsUI/Content/Button");
    EXPECT_TRUE(RunUntilShown("Shop/Content", 2));
    EXPECT_FALSE(IsShown("AutoGuideUnlockUI"));
    EXPECT_EQ(Cash(), 9'000);
    // The refused purchase must leave both records as they were: the car is neither marked as
    // bought nor listed.
    EXPECT_FALSE(Data().playerData->autoguideIsShow.at(2));
    EXPECT_THAT(Data().playerData->racingCarUnlockIndex, ElementsAre(0, 1));
}

TEST_F(CarBookTest, ALockedCatalogueCardLooksAgainAtThePopularityAndACardsEffectGoesAfterAWhile) {
    Store(SavePath::POPULARITY, "100");
    LaunchToHomeScreen();
    OpenBook().ShowTab(Handbook_UICtrl::Tab::Catalogue);
    Run(1);
    HandbookItem& locked = Cell("Catalogue", 6);
    ASSERT_TRUE(locked.IsLocked());
    // 100 and 40 make exactly the 140 that the cell needs, so reaching the limit is enough. The
    // cell is then told to look again by a direct call.
    Data().CreditPopularity(40);
    locked.OnUpdatePopularity();
    EXPECT_FALSE(locked.IsLocked());
    EXPECT_TRUE(locked.IsMarked());
    EXPECT_EQ(TextOf("Catalogue/CarScroll/Viewport/Content/6/Bg/NameBg/NameText"), "Cabbet");

    const Ref<Node> effect = locked.PlayEffect("UnlockFirework");
    // The cell must hold the effect before the task starts, since the task is what takes it away.
    // It is still there after 2.8 seconds and gone by 3.2, when the Ref tests false.
    locked.winEffect = effect;
    locked.StartTask(locked.RecoveEffect());
    Run(2.8f);
    EXPECT_TRUE(effect);
    Run(0.4f);
    EXPECT_FALSE(effect);
}

TEST_F(CarBookTest, AnAchievementCellIsLockedUntilItsRecordUnlocks) {
    LaunchToHomeScreen();
    // Unlocked directly in the record before the book opens. Achievement "10" is the one shown in
    // cell 1.
    Data().achieveMentData->CurrentAchivementData("10").isUnlock = true;
    OpenBook().ShowTab(Handbook_UICtrl::Tab::Achievements);
    Run(1);
    EXPECT_TRUE(Cell("Achieve", 0).IsLocked());
    // A locked achievement has no popularity to reach, so its cell shows no condition, unlike a
    // locked catalogue car.
    EXPECT_FALSE(IsShown("Achieve/CarScroll/Viewport/Content/0/Locked/Need"));
    EXPECT_TRUE(Cell("Achieve", 1).IsMarked());
    Tap("Achieve/CarScroll/Viewport/Content/1");
    ASSERT_TRUE(RunUntilShown("HandbookInfoUI/Content/OkButton"));
    EXPECT_FALSE(Cell("Achieve", 1).IsMarked());
    // Viewing the details clears the mark and is kept in isShow, apart from isUnlock.
    EXPECT_TRUE(Data().achieveMentData->CurrentAchivementData("10").isShow);
}

}  // namespace
}  // namespace game
