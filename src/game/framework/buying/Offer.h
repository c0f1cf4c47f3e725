#pragma once

#include <optional>

#include "game/framework/buying/Price.h"
#include "game/framework/buying/Wallet.h"

namespace game {

/// Why a purchase cannot be made now. `Check` asks in this order and answers the first.
enum class Refusal {
    AtTop,       ///< Nothing more to buy: the last level, or a one-time offer taken or ended.
    NotOpenYet,  ///< The offer waits for something of its own: a construction, a cooldown, experience.
    NeedsLevel,  ///< The player's level is below the offer's.
    NeedsMoney,
    NeedsDiamonds,
    NeedsParts,
};

/// What a purchase asks for at this moment, as the feature that sells it states it.
struct Terms {
    bool isAtTop = false;
    bool isOpen = true;
    int needLevel = 0;
    /// Checked and paid in this order.
    std::vector<Price> prices;

    /// The amount of that currency asked for; zero when none is.
    BigNumber Amount(Currency currency) const;
};

/// The first thing that stands in the way, or nothing when the purchase can be made.
std::optional<Refusal> Check(const Terms& terms);

/// Checks, and only when nothing stands in the way pays every price through the wallet and then runs
/// `deliver`, which hands over the goods and saves them. The price goes first: goods are never given
/// for a payment that did not happen.
template <class Deliver>
std::optional<Refusal> Take(const Terms& terms, Deliver&& deliver) {
    if (const std::optional<Refusal> why = Check(terms)) return why;
    Wallet::Pay(terms.prices);
    deliver();
    return std::nullopt;
}

/// Something for sale that states its own terms. A window reads: check, refuse or take, show.
class Offer {
public:
    Offer() = default;
    Offer(const Offer&) = default;
    Offer& operator=(const Offer&) = default;
    virtual ~Offer() = default;

    /// What it asks now.
    virtual Terms Ask() const = 0;
    std::optional<Refusal> Check() const { return game::Check(Ask()); }
    bool CanBuy() const { return !Check(); }

protected:
    template <class Deliver>
    std::optional<Refusal> Take(Deliver&& deliver) const {
        return game::Take(Ask(), std::forward<Deliver>(deliver));
    }
};

}  // namespace game
