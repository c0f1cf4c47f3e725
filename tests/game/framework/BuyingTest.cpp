/*
 * Runs one test body over a table of offers and purses, to show that checking an offer and taking
 * it give the same answer. The fixture loads a started game, fills the purse and lets a frame pass
 * before it starts counting events. The body then checks, takes, steps a frame and compares the
 * money, diamonds, parts, saved text and raised events with what the case allows.
 */
#include <fmt/ranges.h>

#include "game/data/save/SavePath.h"
#include "game/data/tables/WorkshopTables.h"
#include "game/framework/buying/Offer.h"
#include "game/framework/events/EventMgr.h"
#include "game/support/DataTest.h"

namespace game {

namespace {

using GameUtils::NumToList;

/// What the player holds before a purchase.
struct Purse {
    std::int64_t money = 1000;
    std::int64_t diamonds = 50;
    std::int64_t parts = 5;
};

// An empty `refusal` means that the purchase goes through. A case names only the parts of the
// purse that differ, and the rest keep their defaults.
struct Case {
    std::string_view name;
    Terms terms;
    std::optional<Refusal> refusal;
    Purse purse = {};
};

/// The player's level in these cases.
constexpr int kLevel = 3;

// A default purse can pay each of these, with 400 money, 20 diamonds and 1 part left, so a case is
// refused only for what it alters.
const Price kMoney = Price::Money(600);
const Price kDiamonds = Price::Diamonds(30);
const Price kParts = Price::Parts(4);

// clang-format off
const Case kCases[] = {
    {"everything met", {.needLevel = kLevel, .prices = {kMoney, kDiamonds, kParts}}, std::nullopt},
    {"exactly enough", {.prices = {Price::Money(1000), Price::Diamonds(50), Price::Parts(5)}}, std::nullopt},
    {"free", {}, std::nullopt, {.money = 0, .diamonds = 0, .parts = 0}},
    {"at the top", {.isAtTop = true, .prices = {kMoney}}, Refusal::AtTop},
    {"not open", {.isOpen = false, .prices = {kMoney}}, Refusal::NotOpenYet},
    {"level", {.needLevel = kLevel + 1, .prices = {kMoney}}, Refusal::NeedsLevel},
    {"money", {.prices = {kMoney}}, Refusal::NeedsMoney, {.money = 599}},
    {"money beyond 64 bits", {.prices = {Price::Money(GameUtils::StrToList("99999999999999999999999"))}},
     Refusal::NeedsMoney},
    {"diamonds", {.prices = {kMoney, kDiamonds}}, Refusal::NeedsDiamonds, {.diamonds = 29}},
    {"parts", {.prices = {kMoney, kParts}}, Refusal::NeedsParts, {.parts = 3}},
    // The first that stands in the way is the one told.
    {"the top before the rest", {.isAtTop = true, .isOpen = false, .needLevel = 99}, Refusal::AtTop},
    {"closed before the level", {.isOpen = false, .needLevel = 99}, Refusal::NotOpenYet},
    {"the level before the price", {.needLevel = 99, .prices = {kMoney}}, Refusal::NeedsLevel, {.money = 0}},
    {"prices in their order", {.prices = {kParts, kMoney}}, Refusal::NeedsParts, {.money = 0, .parts = 0}},
};
// clang-format on

class BuyingTest : public DataTest, public testing::WithParamInterface<Case> {
protected:
    BuyingTest() {
        LoadStartedGame();
        // The level follows from popularity, so the player is given just what the table asks for
        // this level.
        Data().SetPopularity(GameConfigDataBase::Require<ShengwanLv>(kLevel).Shengwang);
        EXPECT_EQ(Data().Level(), kLevel);
        const Purse& purse = GetParam().purse;
        Data().SetMoney(NumToList(purse.money));
        Data().SetDiamond(purse.diamonds);
        Data().SetCarPart3(purse.parts);
        // Lets the events and saves of the filling pass before the listeners are added, or they
        // would be counted as part of the purchase.
        Step();
        const auto count = [this](const auto& event) {
            // The name is copied into the callback, because the reference to the event ends with
            // this call.
            EventMgr::Instance().AddListener(event, &listener, [this, name = event.name] { ++raised[name]; });
        };
        count(EventName::UPDATE_MONEY);
        count(EventName::UPDATE_DIAMOND);
        count(EventName::UPDATE_CAR_PARTS);
    }

    // Called only for offers that go through, since the price of more than 64 bits in the table
    // would not fit the result.
    static std::int64_t Paid(const Terms& terms, Currency currency) {
        return GameUtils::ListToNum(terms.Amount(currency));
    }

    Object listener;
    std::map<std::string_view, int> raised;
};

TEST_P(BuyingTest, TheTakeRefusesWhatTheCheckRefusesAndPaysOnceWhatItAllows) {
    const Case& test = GetParam();
    // Comes before the take, so if checking spent anything, the sums compared below would be
    // wrong.
    EXPECT_EQ(Check(test.terms), test.refusal);

    int deliveries = 0;
    const auto deliver = [&] {
        // The price has gone when the goods are handed over.
        EXPECT_EQ(Data().Diamond(), test.purse.diamonds - Paid(test.terms, Currency::Diamonds));
        ++deliveries;
    };
    EXPECT_EQ(Take(test.terms, deliver), test.refusal);
    // The saved text and the event counts are looked at only after the frame has ended.
    Step();

    const bool isTaken = !test.refusal;
    EXPECT_EQ(deliveries, isTaken ? 1 : 0);
    const Purse& before = test.purse;
    const std::int64_t money = isTaken ? before.money - Paid(test.terms, Currency::Money) : before.money;
    EXPECT_EQ(Data().Money(), NumToList(money));
    // Compares the stored groups as text: 1000 is "[0,1]", and the 400 left after paying 600 is
    // "[400]".
    EXPECT_EQ(Stored(SavePath::MONEY).ToString(),
              fmt::format("[{}]", fmt::join(NumToList(money).groups, ",")));
    EXPECT_EQ(Data().Diamond(),
              isTaken ? before.diamonds - Paid(test.terms, Currency::Diamonds) : before.diamonds);
    EXPECT_EQ(Data().CarPart3(), isTaken ? before.parts - Paid(test.terms, Currency::Parts) : before.parts);
    for (const Currency currency : {Currency::Money, Currency::Diamonds, Currency::Parts}) {
        const std::string_view event = currency == Currency::Money      ? EventName::UPDATE_MONEY.name
                                       : currency == Currency::Diamonds ? EventName::UPDATE_DIAMOND.name
                                                                        : EventName::UPDATE_CAR_PARTS.name;
        // A refused offer, a free one and a currency that is not part of the price must raise no
        // event.
        const bool isPaid = isTaken && Paid(test.terms, currency) > 0;
        // Looking up a name that was not raised adds it with 0, so no separate test for absence is
        // needed.
        EXPECT_EQ(raised[event], isPaid ? 1 : 0) << event;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BuyingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name(info.param.name);
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "not open" becomes "not_open". Names must still differ
                             // after this.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace game
