/*
 * After the shared roadside update, shows the place at index BuiltCount, and leaves the list alone
 * once all are built.
 */
#include "game/business/roadside/CanteenCtrl.h"

namespace game {

void CanteenCtrl::UpdateScene(const UpdateSceneData& data) {
    RoadsideCtrl::UpdateScene(data);
    SetCanteenScenes();
}

void CanteenCtrl::SetCanteenScenes() {
    const int count = BuiltCount();
    if (count < RoadsideKind::kPlaces) parkingGo.at(count)->SetActive(true);
}

}  // namespace game
