#pragma once

/// A main-plot reward owed since a purchase, as the start events reach it. The used-car folder
/// defines it.
namespace game::PlotReward {

/// Opens the owner's closing chat for the task whose reward is still owed; false when none is.
bool Reopen();

}  // namespace game::PlotReward
