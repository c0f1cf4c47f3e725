/*
 * Forwards ad requests to `ADMgr` and the initialisation query to `ADManager`, without logic of
 * its own.
 */
#include "game/framework/launch/Ads.h"

#include "game/services/ads/ADManager.h"
#include "game/services/ads/ADMgr.h"

namespace game {

void Ads::ShowAD(std::string_view position, Action callback) {
    ADMgr::Instance().ShowAD(position, std::move(callback));
}

bool Ads::IsInit() {
    return ADManager::Instance().isInit;
}

}  // namespace game
