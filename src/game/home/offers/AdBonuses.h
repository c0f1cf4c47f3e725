#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

enum class AdBonus { TeamWork, DoubleCheckout, Convoy, DoubleExp, DoubleMoney };

/// Counts the running ad bonuses down and ends them. Each has its own time and its own display, so that
/// every bonus that runs shows what it has left.
class AdBonuses : public UICtrl {
public:
    /// Switches a bonus on for that long, in place of the time that it had left.
    void Start(AdBonus bonus, int seconds);
    /// Adds to the time left, and saves `savedEnd`, by which the bonus runs on while the game is closed.
    void Extend(AdBonus bonus, int seconds, DateTime& savedEnd);
    int SecondsLeft(AdBonus bonus) const;

private:
    struct Run {
        AdBonus bonus;
        double end;  ///< In game time.
    };

    void OnCreate() override;
    void Tick() override;

    // The payload is the seconds left of a run that is resumed, and empty for a new video.
    void OnAdTeam(std::optional<double> resumed);
    void OnAdDoubleCheckout(std::optional<double> resumed);
    void CheckBuffState();
    void ShowNewest(std::string_view display) const;

    std::vector<Run> runs;  ///< The newest last.
};

}  // namespace game
