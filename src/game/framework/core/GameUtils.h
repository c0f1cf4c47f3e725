#pragma once

#include "game/Prelude.h"

/// Time stamps and chance. Money is in money/BigNumber.h, screen placement in widgets/Placement.h.
namespace game::GameUtils {

/// Now, in seconds since the local reading of 1970-01-01 00:00 UTC: the scale of every saved stamp.
std::int64_t CurTimeLong();
/// Today's local midnight on the same scale.
std::int64_t ZeroTimeLong();
/// "01:02:05". The hours do not wrap.
std::string GetHMSTime(Seconds time);

/// A key, drawn in proportion to its weight; 0 when no key has any.
int GetChance(const OrderedMap<int, int>& weights);

}  // namespace game::GameUtils
