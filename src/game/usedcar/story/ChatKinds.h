#pragma once

namespace game {

/// What a used-car chat is about.
enum class TaskTypeEnum { None = 0, Entrust = 1, MainPlot = 2 };

/// Where a chat stands in its deal: before the car is checked, while trading, or after the deal.
enum class DealState { None = 0, Before = 1, Trade = 2, After = 3 };

}  // namespace game
