#pragma once

#include <limits>
#include <string>
#include <vector>

#include "game/workshop/records/WorkshopData.h"

// What a player can buy in the workshop, and what each purchase would bring in. Prices, levels and parts
// are the terms that the game's own offers state; the estimate reads the game's rules, and changes nothing.
namespace drive {

/// One purchase, and the taps that make it from the home screen.
struct Offer {
    std::string what;  ///< Such as "repair 1: item 2", for the log.
    double price = 0;
    double gain = 0;  ///< Money a second that it adds, by `IncomeOf`.
    int level = 0;    ///< The player level that it asks for.
    bool needsParts = false;
    std::vector<std::string> taps;

    /// Seconds of the present income that pay it back; the lower, the better.
    double Payback() const { return gain > 0 ? price / gain : std::numeric_limits<double>::infinity(); }
};

/// Money a second of a workshop whose customers come as fast as the stops let them: each kind of bay
/// earns what its workers manage or what its share of the cars asks for, whichever is less.
double IncomeOf(const game::WorkshopData& workshop);

/// Everything that the workshop offers now, bought or not, affordable or not.
std::vector<Offer> WorkshopOffers();

/// A copy whose workers can be changed without touching the game's.
game::WorkshopData DeepCopy(const game::WorkshopData& workshop);

}  // namespace drive
