#pragma once

#include "game/framework/buying/Offer.h"

namespace game {

struct TestWorkLevelUpConfige;

/// The next level of tester 0 or 1.
class TesterUpgrade : public Offer {
public:
    explicit TesterUpgrade(int tester) : tester(tester) {}

    /// The row of the present level.
    const TestWorkLevelUpConfige& Row() const;
    /// Of a test, with the diamond upgrade.
    Seconds TestTime() const;
    bool IsAtTop() const;

    // Below the top level
    /// What the next level adds to the table's time: below zero when it is faster.
    Seconds TimeChange() const;
    /// With the stage's factor and the diamond upgrade's discount.
    BigNumber Price() const;

    Terms Ask() const override;
    /// Pays, saves and reports, or refuses and takes nothing.
    std::optional<Refusal> Buy() const;
    /// Brings the assistant's missions for this tester up to its level.
    void ReportLevel() const;

private:
    int& Index() const;

    int tester;
};

}  // namespace game
