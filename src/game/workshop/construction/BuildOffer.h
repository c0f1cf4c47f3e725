#pragma once

#include "game/data/GameTypes.h"
#include "game/framework/buying/Offer.h"

namespace game {

/// What building the next place of a kind takes. The price is the one asked when the offer was made.
struct BuildOffer : Offer {
    static BuildOffer For(WORK_SPACE space);
    /// The diamonds that finish a construction with so many seconds left.
    static int SkipPrice(int secondsLeft);
    /// The seconds that so many diamonds skip at most.
    static int SecondsSkipped(int diamonds);

    /// A kind builds one place at a time.
    Terms Ask() const override;
    /// Pays and starts the construction, or refuses and takes nothing.
    std::optional<Refusal> Buy() const;

    WORK_SPACE space = WORK_SPACE::NONE;
    int index = 0;  ///< Of the place, from 0.
    std::int64_t price = 0;
    /// The player level needed. A tap on a site says so before the dialog opens; the dialog and `Buy`
    /// hold it again.
    int needLevel = 0;
};

}  // namespace game
