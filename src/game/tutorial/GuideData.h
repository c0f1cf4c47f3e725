#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// A kind of tutorial. Only `START_GAME` and the `NEW_` kinds still run.
enum class GUIDE_TYPE {
    RACING_UNLOCK = 1,
    UNLOCK_USEDCARROOM,
    USEDCARMARKET_BUSINESS,
    USEDCAR_PUTON,
    GASSTATION,
    PLAY_RACING,
    START_GAME,
    UNLOCK_PAINT,
    UNLOCK_PERFORMANCE,
    AD,
    MAIN_RACING,
    MAIN_TASK,
    USEDCAR_SELL,
    UNLOCK_BOOK,
    UNLOCK_ASSISTANT,
    UNLOCK_SCENE_TWO,
    UNLOCK_SCENE_THREE,
    UNLOCK_DIAMONDE,
    MONEY_FULL,
    USEDCAR_CHAT_BUY,
    UNLOCK_SHOP,
    NEW_START_GUIDE,
    NEW_TASK_GUIDE1,
    NEW_TASK_GUIDE2,
    NEW_TASK_GUIDE3,
    NEW_VISIT_GUIDE,
    NEW_PARTS_GUIDE1,
    NEW_PARTS_GUIDE2,
    NEW_OPERATE_GUIDE1,
    NEW_OPERATE_GUIDE2,
    NEW_BILLBOARD_GUIDE,
    NEW_NIGHT_GUIDE
};
BOOST_DESCRIBE_ENUM(GUIDE_TYPE, RACING_UNLOCK, UNLOCK_USEDCARROOM, USEDCARMARKET_BUSINESS, USEDCAR_PUTON,
                    GASSTATION, PLAY_RACING, START_GAME, UNLOCK_PAINT, UNLOCK_PERFORMANCE, AD, MAIN_RACING,
                    MAIN_TASK, USEDCAR_SELL, UNLOCK_BOOK, UNLOCK_ASSISTANT, UNLOCK_SCENE_TWO,
                    UNLOCK_SCENE_THREE, UNLOCK_DIAMONDE, MONEY_FULL, USEDCAR_CHAT_BUY, UNLOCK_SHOP,
                    NEW_START_GUIDE, NEW_TASK_GUIDE1, NEW_TASK_GUIDE2, NEW_TASK_GUIDE3, NEW_VISIT_GUIDE,
                    NEW_PARTS_GUIDE1, NEW_PARTS_GUIDE2, NEW_OPERATE_GUIDE1, NEW_OPERATE_GUIDE2,
                    NEW_BILLBOARD_GUIDE, NEW_NIGHT_GUIDE)

/// Which tutorials the player has had, and which are waiting.
struct GuideData {
    /// Whether the scheduler is needed. False only for an old save that has been through every early lesson.
    bool HasGuide() const;

    // Finished
    bool isStart = false;  ///< The opening tutorial, on which most of the game and the full save wait.
    bool isNewStart = false;
    bool isNewTask1 = false;

    // Queued at some time
    bool isNewTask2 = false;
    bool isNewTask3 = false;
    bool isNewVisit = false;
    bool isNewParts1 = false;
    bool isNewParts2 = false;
    bool isNewOperate1 = false;
    bool isNewOperate2 = false;
    bool isNewBillboard = false;
    bool isNewNight = false;

    std::vector<GUIDE_TYPE> guideTYPEs;  ///< Waiting; the first was queued last and runs next.
    bool isUnlockUsedCarRoom = false;    ///< The used-car room has been built.

    // Retired tutorials, some of whose flags still switch features
    bool isAD = false;
    bool isUnlockItem = false;
    bool isRacing = false;
    bool isGasStation = false;
    bool isFirstRacing = false;
    bool isPlayRacing = false;
    bool isMainRacing = false;
    bool isUnlockRacing = false;
    bool isUnlockPaint = false;
    bool isUnlockPerformance = false;
    bool isUsedCarSell = false;
    bool isUsedCarPutOn = false;
    bool isUseCarBusiness = false;
    bool isFirstGroupMatch = false;
    bool isAssistant = false;
    bool isMainTask = false;
    bool isShopGuild = false;
    int isBoolList = 1;  ///< The car book's: 1 not begun, 2 half done, 3 finished.
    bool isSceneTwo = false;
    bool isSceneThree = false;
    bool isUnlockDiamond = false;
    bool isMoneyFull = false;
    bool isUsedcarChatAndBuy = false;
};
BOOST_DESCRIBE_STRUCT(GuideData, (),
                      (isStart, isNewStart, isNewTask1, isNewTask2, isNewTask3, isNewVisit, isNewParts1,
                       isNewParts2, isNewOperate1, isNewOperate2, isNewBillboard, isNewNight, guideTYPEs,
                       isUnlockUsedCarRoom, isAD, isUnlockItem, isRacing, isGasStation, isFirstRacing,
                       isPlayRacing, isMainRacing, isUnlockRacing, isUnlockPaint, isUnlockPerformance,
                       isUsedCarSell, isUsedCarPutOn, isUseCarBusiness, isFirstGroupMatch, isAssistant,
                       isMainTask, isShopGuild, isBoolList, isSceneTwo, isSceneThree, isUnlockDiamond,
                       isMoneyFull, isUsedcarChatAndBuy))

}  // namespace game
