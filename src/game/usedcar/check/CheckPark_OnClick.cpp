#include "game/usedcar/check/CheckPark_OnClick.h"

#include "game/framework/sound/SoundMgr.h"
#include "game/usedcar/check/CheckUsedCar.h"
#include "game/usedcar/check/CheckUsedCarUI_UICtrl.h"

namespace game {

void CheckPark_OnClick::OnClick() {
    // Only the overview takes spot taps: not while a car is looked at or inspected, a batch drives in,
    // or after a purchase, whose report waits for its confirmation.
    if (!checkUsedCar) checkUsedCar = GetNode().GetInParents<CheckUsedCar>();
    if (!checkUsedCar || !checkUsedCar->IsIdle() || !checkUsedCar->Window() ||
        checkUsedCar->Window()->HasBought())
        return;
    checkUsedCar->LookTarget(index);
    SoundMgr::PlaySound(Sound::Click);
}

}  // namespace game
