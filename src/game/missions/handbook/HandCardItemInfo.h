#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/Prelude.h"
#include "game/data/GameTypes.h"

namespace game {

struct CarHandbookConfig;
struct TaskFinshInfo;

/// One card of the car book, built each time the book opens: an owned car, or the locked placeholder
/// of a catalogue car that the player does not own.
struct HandCardItemInfo {
    static constexpr int kPlaceholder = 999;

    int carID = kPlaceholder;
    CarQuality Grade = CarQuality::None;
    DateTime unlookTime;  ///< When the car was obtained; for a placeholder, when the book was built.
    bool state = false;   ///< It has been seen.

    bool IsPlaceholder() const { return carID == kPlaceholder; }
    /// By grade, then by time: 1 when this card comes later in that order, -1 when earlier, 0 when
    /// both are equal.
    int CompareTo(const HandCardItemInfo& other) const;
};

/// The cards of the book. Each is shared, so that a cell keeps its card while the list changes.
struct CarBookCards {
    /// The owned cars, best grade first and within a grade the newest first, then the placeholders.
    std::vector<std::shared_ptr<HandCardItemInfo>> cards;
    int owned = 0;

    /// One card for each owned car of the catalogue, in catalogue order before sorting, and one
    /// placeholder for each catalogue car not owned. A car obtained twice has two cards; a car that is
    /// not in the catalogue has none.
    static CarBookCards Build(const std::vector<const CarHandbookConfig*>& catalogue,
                              const std::vector<std::shared_ptr<TaskFinshInfo>>& owned, DateTime now);
    /// Best grade first, and the newest first within a grade. Cards that compare equal (the same grade
    /// and time) come in the order this pass leaves them, which is not always the order they came in.
    static void SortUnlooklist(std::vector<std::shared_ptr<HandCardItemInfo>>& cards);
    static void Swap(std::vector<std::shared_ptr<HandCardItemInfo>>& cards, std::ptrdiff_t a,
                     std::ptrdiff_t b);
};

/// The width of the progress bar's fill: the share of the catalogue owned, of the frame's full width.
/// Cars owned twice count twice, but the fill never leaves its frame.
float ProgressWidth(int owned, int catalogueSize, float fullWidth);

}  // namespace game
