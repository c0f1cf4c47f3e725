#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "game/Prelude.h"

/// The rewarded videos as the framework's own windows and launch reach them. The ads folder defines
/// these on `ADMgr` and `ADManager`, which say what they do.
namespace game::Ads {

/// `callback` runs after a completed video, or at once for a month-card member, and never otherwise.
void ShowAD(std::string_view position, Action callback);
/// Whether the ad service has finished initialising.
bool IsInit();

}  // namespace game::Ads
