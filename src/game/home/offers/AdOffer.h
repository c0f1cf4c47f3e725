#pragma once

#include "game/Prelude.h"

namespace game {

/// What the player can get for a video. The numbers go out with analytics events.
enum class AdOffer { Investor, TeamWork, DoubleCheckout, Convoy };

enum class AdBuffType { None, DoubleSpeed, DoubleMoney };

/// What the offers are worth, with the diamond upgrades.
namespace AdOfferRules {

inline constexpr int kBuffSeconds = 300;

std::int64_t InvestorMoney(std::int64_t averageRevenue, float popularityFactor, float upgradeBonus);
/// The same for the workshop as it is now.
std::int64_t InvestorMoney();
int TeamWorkSeconds();
int DoubleCheckoutSeconds();

std::string PicturePath(AdOffer offer);
/// The offer's name under its button on the home screen, untranslated.
std::string_view Label(AdOffer offer);

}  // namespace AdOfferRules

}  // namespace game
