#pragma once

#include "game/data/GameTypes.h"

namespace game {

/// The names of the workers. They are dealt from `WorkerConfig` a round at a time, one place of each kind
/// to a round, in the order in which a new workshop builds them, so that no two workers share a name
/// while the table has names left.
namespace WorkerNames {

/// The row of `WorkerConfig` for the worker of the stop or bay with that index (from 0).
int RowOf(SERVICE_TYPE kind, int placeIndex);
/// Its name, translated.
std::string Of(SERVICE_TYPE kind, int placeIndex);

}  // namespace WorkerNames

}  // namespace game
