#pragma once

#include <boost/describe/enum_to_string.hpp>

#include "game/framework/windows/UIMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

/// Grants a reward and flies it from a widget's position (`UIMgr::AwardAnim`), and answers its entry for
/// the analytics report: for the windows whose payouts are reported as a list.
inline award_list PayAward(AWARD_TYPE type, std::int64_t amount, Vec3 from) {
    UIMgr::Instance().AwardAnim(type, amount, from);
    return {boost::describe::enum_to_string(type, ""), amount};
}

}  // namespace game
