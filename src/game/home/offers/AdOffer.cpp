/*
 * Works out what the ad offers are worth and which picture and label go with each. The investor's
 * sum grows with average revenue, popularity and a diamond upgrade, while the two durations add an
 * upgrade to a fixed base.
 */
#include "game/home/offers/AdOffer.h"

#include <fmt/format.h>

#include "game/data/GameDataMgr.h"
#include "game/workshop/buffs/BuffMgr.h"

namespace game::AdOfferRules {

namespace {

/// The investor pays for this many cars through every kind of bay.
constexpr float kInvestedCars = 15;

}  // namespace

// With an average revenue of 200, a popularity factor of 1.5 and an upgrade bonus of 0.5, the base
// is 1.5 * 15 * 200 = 4500 and the result 6750.
std::int64_t InvestorMoney(std::int64_t averageRevenue, float popularityFactor, float upgradeBonus) {
    const std::int64_t base =
        Saturate(popularityFactor * (kInvestedCars * static_cast<float>(averageRevenue)));
    return Saturate((1 + upgradeBonus) * static_cast<float>(base));
}

std::int64_t InvestorMoney() {
    const GameDataMgr& data = GameDataMgr::Instance();
    return InvestorMoney(data.Average(), data.GetMoneyByPopularty(), BuffMgr::Instance().diamondADMoney);
}

int TeamWorkSeconds() {
    // The cast drops any fraction of a second in the upgrade.
    return GameDataMgr::AdTeamTimeNum + static_cast<int>(BuffMgr::Instance().diamondADTeam);
}

int DoubleCheckoutSeconds() {
    return GameDataMgr::AdDoubleCheckoutTimeNum + static_cast<int>(BuffMgr::Instance().diamondDiamond);
}

std::string PicturePath(AdOffer offer) {
    // File numbers start at 1 and the enum at 0, so Investor uses AD_1.png.
    return fmt::format("Sprite/New/Icon/AD_{}.png", static_cast<int>(offer) + 1);
}

std::string_view Label(AdOffer offer) {
    switch (offer) {
        case AdOffer::Investor: return "投资人";
        case AdOffer::TeamWork: return "团队协作";
        case AdOffer::DoubleCheckout: return "双倍结账";
        case AdOffer::Convoy: return "车队";
    }
    return {};
}

}  // namespace game::AdOfferRules
