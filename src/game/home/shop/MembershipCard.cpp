/*
 * Holds the fixed facts of the two membership cards and reads the reward columns of the shop
 * table. Of and Lasting search the same small table by different fields and return references into
 * it, which stay valid for the whole run.
 */
#include "game/home/shop/MembershipCard.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "game/data/tables/CellText.h"

namespace game {

namespace {

constexpr MembershipCard kCards[] = {
    {VipType::WeekCard, 7, "vip-7", 10'000, 3'000, &ShopData::isFirstBuyWeekCardVIP, &ShopData::nBuy7,
     "Member7days", "vip7"},
    {VipType::MonthCard, 30, "vip-30", 50'000, 10'000, &ShopData::isFirstBuyMorthVIP, &ShopData::nBuy30,
     "Meber30days", "vip30"},
};

template <class Field>
const MembershipCard& FindCard(Field MembershipCard::*field, Field value) {
    // The member pointer serves as the projection, so one search works for the type and for the
    // length in days.
    const auto card = std::ranges::find(kCards, value, field);
    // VipType::None ends up here, as would a length of 14 days, so callers that may have no card
    // must test for that first.
    if (card == std::end(kCards)) throw std::out_of_range("a membership is a week card or a month card");
    return *card;
}

}  // namespace

VipReward VipReward::Parse(std::string_view column) {
    // The position in this array is the key minus one, so "2-100" sets diamonds to 100.
    constexpr int VipReward::*kByKey[] = {&VipReward::money, &VipReward::diamonds, &VipReward::carId};
    VipReward reward;
    for (const auto& piece : std::views::split(column, '|')) {
        const std::string_view pair(piece.begin(), piece.end());
        const std::size_t dash = pair.find('-');
        if (dash == std::string_view::npos) continue;
        const int key = CellText::To<int>(pair.substr(0, dash));
        // Pairs with other keys, such as 0 or 4, are dropped. When a key is repeated, the last
        // pair wins.
        if (key >= 1 && key <= std::ssize(kByKey))
            reward.*kByKey[key - 1] = CellText::To<int>(pair.substr(dash + 1));
    }
    return reward;
}

const MembershipCard& MembershipCard::Of(VipType type) {
    return FindCard(&MembershipCard::type, type);
}

const MembershipCard& MembershipCard::Lasting(int days) {
    return FindCard(&MembershipCard::days, days);
}

}  // namespace game
