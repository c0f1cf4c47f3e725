#pragma once

#include <boost/describe/enum_to_string.hpp>

#include "game/framework/windows/UIMgr.h"
#include "game/services/analytics/AnalyticsEvent.h"

namespace game {

/// Pays a reward from a widget's position, and answers its entry for the analytics report.
inline award_list PayAward(AWARD_TYPE type, std::int64_t amount, Vec3 from) {
    UIMgr::Instance().AwardAnim(type, amount, from);
    return {boost::describe::enum_to_string(type, ""), amount};
}

}  // namespace game
