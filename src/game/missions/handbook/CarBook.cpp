/*
 * Shows a new car by passing its id to HandbookUnLookInfo_UICtrl.
 */
#include "game/usedcar/chat/CarBook.h"

#include "game/missions/handbook/HandbookUnLookInfo_UICtrl.h"

namespace game {

void CarBook::ShowNewCar(int carId) {
    HandbookUnLookInfo_UICtrl::Open(carId);
}

}  // namespace game
