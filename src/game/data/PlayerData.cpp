/*
 * Works out whether membership cards are running and what they add to income, marks used-car tasks
 * as fulfilled and sends analytics events. HasNotRunOut judges a card by its activation time,
 * CardBonus picks one factor from the two cards, and both IsVipGold overloads apply it. The event
 * methods are static and touch no player state.
 */
#include "game/data/PlayerData.h"

#include "game/data/tables/UsedCarTables.h"
#include "game/framework/core/GameUtils.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr int kCardDays = 30;
constexpr std::int64_t kCardSeconds = kCardDays * kDaySeconds;
constexpr float kPlatinumBonus = 1.5f;
constexpr float kGoldBonus = 1.1f;
constexpr std::int64_t kFirstTaskRefreshSeconds = 600;

// The limit is strict: a card activated exactly 2,592,000 seconds ago has run out.
bool HasNotRunOut(const PlayerVipData& card) {
    return card.activeTime != 0 && card.activeTime > GameUtils::CurTimeLong() - kCardSeconds;
}

/// The income factor of the best running card.
std::optional<float> CardBonus(const PlayerData& player) {
    // Platinum is asked first, so a player with both cards gets 1.5; the factors are not combined.
    if (player.Isplatinum()) return kPlatinumBonus;
    if (HasNotRunOut(player.vipGoldData)) return kGoldBonus;
    return std::nullopt;
}

}  // namespace

int PlayerVipData::RemianDay() const {
    const std::int64_t now = GameUtils::CurTimeLong();
    if (activeTime == 0 || now < activeTime) return -1;
    // Whole days are counted: 90,000 seconds after activation gives 29 - 1 = 28. After 30 days the
    // result is -1 and it keeps falling, so test for a negative value, not for -1.
    return kCardDays - 1 - static_cast<int>((now - activeTime) / kDaySeconds);
}

// The first used-car refresh lies ten minutes ahead, while the race refill is due at once.
PlayerData::PlayerData()
    : refreshUsedCarDailyTime(GameUtils::CurTimeLong() + kFirstTaskRefreshSeconds),
      racingTime(GameUtils::CurTimeLong()) {}

bool PlayerData::Isplatinum() const {
    // Also asks for an activation before the present second, so the card does not count yet in the
    // second it is activated.
    return HasNotRunOut(platinumData) && platinumData.activeTime < GameUtils::CurTimeLong();
}

BigNumber PlayerData::IsVipGold(const BigNumber& money) const {
    const std::optional<float> bonus = CardBonus(*this);
    return bonus ? GameUtils::Mult(money, *bonus) : money;
}

std::int64_t PlayerData::IsVipGold(std::int64_t amount) const {
    const std::optional<float> bonus = CardBonus(*this);
    // The product is a float, which is exact for whole numbers only up to 16,777,216, so larger
    // incomes may be rounded. Without a card the amount skips this conversion.
    return bonus ? Saturate(static_cast<float>(amount) * *bonus) : amount;
}

void PlayerData::UpdateTaskData(int stage, int carIndex) {
    for (const auto* tasks : {&usedCarVIPTask, &usedCarDailyTask}) {
        for (const auto& task : *tasks) {
            const bool wantsCar =
                task->targetCarIndex == carIndex || task->targetCarIndex == UsedCarTargetData::kAnyCar;
            // The config is read before the state is tested, so each task that wants this car
            // needs one, accepted or not.
            if (wantsCar && task->config->stage == stage &&
                task->conditionNum == UsedCarTargetData::kAccepted) {
                task->conditionNum = UsedCarTargetData::kFulfilled;
                // Stops at the first match, so one deal fulfils at most one task.
                return;
            }
        }
    }
}

void PlayerData::event_Racing_Atlas(const std::vector<int>& ids) {
    AnalyticsEvent::Track("event_Racing_Atlas", {{"Racing_id", Json::Array(ids.begin(), ids.end())}});
}

void PlayerData::oder_GoldCard_reward(bool isSuc) {
    AnalyticsEvent::Track("oder_GoldCard_reward", {{"isSuc", isSuc}});
}

void PlayerData::oder_PlatnumCard_reward(bool isSuc) {
    AnalyticsEvent::Track("oder_PlatnumCard_reward", {{"isSuc", isSuc}});
}

// The key is "CarID" here but "CarId" in the other events, and reports have to match the spelling.
void PlayerData::event_Match(int carId) {
    AnalyticsEvent::Track("event_Match", {{"CarID", carId}});
}

void PlayerData::event_number_Resurrection(bool istrue) {
    AnalyticsEvent::Track("event_number_Resurrection", {{"Resurrection", istrue}});
}

void PlayerData::event_number_WinGame(int times, int ranking, int carId) {
    AnalyticsEvent::Track("event_number_WinGame",
                          {{"wingame_times", times}, {"GameRanking", ranking}, {"CarId", carId}});
}

void PlayerData::event_number_LoseGame(int times, int ranking, int carId) {
    AnalyticsEvent::Track("event_number_LoseGame",
                          {{"losegame_times", times}, {"GameRanking", ranking}, {"CarId", carId}});
}

// The car id goes out as text, whereas the match, win and lose events send a number.
void PlayerData::event_carlevelup(int times, int level, const std::string& carId) {
    AnalyticsEvent::Track("event_carlevelup",
                          {{"carlevelup_times", times}, {"carlevel", level}, {"CarId", carId}});
}

void PlayerData::car_maintenance(std::int64_t cost, int before, const std::string& carId) {
    AnalyticsEvent::Track("car_maintenance",
                          {{"CarId", carId}, {"before_performance", before}, {"cost_coin", cost}});
}

void PlayerData::event_RacingDoubleReward(int id, std::int64_t number) {
    AnalyticsEvent::Track("event_RacingDoubleReward",
                          {{"award_list.get_item_id", id}, {"award_list.get_item_number", number}});
}

}  // namespace game
