#pragma once

#include "game/framework/buying/Offer.h"

namespace game {

struct DiamondConfig;

/// One of the permanent upgrades, as far as the player has bought it.
class DiamondUpgrade : public Offer {
public:
    static int Count();
    /// From 0, in the order of `DiamondConfig` and of the buffs in `BuffMgr`.
    explicit DiamondUpgrade(int index) : index(index) {}

    int Level() const;
    bool IsAtTop() const;
    /// Of the next level, in diamonds.
    int Price() const;
    /// From 0 to 1.
    float Progress() const;

    // What the player reads, translated
    std::string Name() const;
    std::string CurrentValue() const;
    /// What the next level brings, or that there is none.
    std::string Description() const;
    std::string Icon() const;

    Terms Ask() const override;
    /// Buys the next level if the player can pay, and reports the attempt either way.
    std::optional<Refusal> Buy() const;

private:
    /// The position in `DiamondConfig` of its level.
    int& Position() const;
    const DiamondConfig& Row(int levelsUp = 0) const;

    int index;
};

}  // namespace game
