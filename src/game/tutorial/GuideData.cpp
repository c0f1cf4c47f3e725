/*
 * Answers true while at least one listed flag is still false; flags left out of the test, such as
 * isMainTask or isNewTask1, have no influence.
 */
#include "game/tutorial/GuideData.h"

namespace game {

bool GuideData::HasGuide() const {
    return !(isUnlockPaint && isPlayRacing && isFirstRacing && isRacing && isUnlockUsedCarRoom &&
             isGasStation && isStart && isUnlockItem && isAD && isFirstGroupMatch && isMainRacing &&
             isUsedCarPutOn && isUseCarBusiness && isUsedCarSell && isSceneTwo && isSceneThree &&
             isUnlockPerformance && isUnlockDiamond && isUnlockRacing && isMoneyFull && isUsedcarChatAndBuy);
}

}  // namespace game
