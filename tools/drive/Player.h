#pragma once

#include <iosfwd>
#include <map>
#include <optional>

#include "drive/Hand.h"

namespace game {
class CarCtrl;
}

namespace drive {

/// A sensible player, by taps alone: follows the tutorials, collects the pockets, claims what is due,
/// and buys whatever pays for itself soonest. Watches no video and buys nothing from the shop.
class Player {
public:
    Player(DrivenGame& game, Hand& hand, std::ostream* log = nullptr) : game(game), hand(hand), log(log) {}

    /// Writes a line of JSON to the log for each purchase, level and full pocket.
    void Play(double seconds);

    /// Closes every window, claiming what it offers and watching nothing. Throws `Failure` when the
    /// home screen cannot be reached.
    void GoHome();

private:
    void Glance();
    void Collect();
    void Claim();
    /// True when it bought something.
    bool BuyBest();
    /// Taps its way through a window's claim buttons.
    void ClaimAll(std::string_view window);
    bool TryTap(std::string_view path);

    /// Throws `Failure` when a customer has been in the workshop for longer than all its waits allow.
    void WatchCars();
    /// Logs how long the player has had to wait for something worth buying.
    void NoteAffordable(bool affordable);
    void Log(Json line) const;

    DrivenGame& game;
    Hand& hand;
    std::ostream* log;
    double lastCollection = -1e9;
    int level = 0;
    std::optional<double> unaffordableSince;
    /// When each customer that is on its way was first seen.
    std::map<const game::CarCtrl*, std::pair<Ref<game::CarCtrl>, double>> cars;
    /// When each pocket was last emptied, by its bubble.
    std::map<const Node*, double> emptied;
    /// Offers whose taps bought nothing, and when they may be tried again.
    std::map<std::string, double> refused;
};

/// The button by which a player leaves the newest window that offers one: what the window gives, else
/// what closes it, watching no video. A treasure hunt, which has no close, is left by turning a card and
/// collecting it. Empty while no window offers a way out.
Ref<Node> WayOut();

}  // namespace drive
