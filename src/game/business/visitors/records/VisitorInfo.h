#pragma once

#include "game/data/GameTypes.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"

namespace game {

/// Where a visitor is in its visit.
enum class VisitorState { walk, stay, giftMoney, none };
/// The kinds of line that a visitor's bubble says.
enum class SatisfactionEnum { NoCarDialog, Dissatisfaction, SatisfactionList };
/// What a VIP comes for: a car for an order, or a sponsorship paid after a video.
enum class VipTaskType { RecycleCar, SeeMovie, None };

/// One walking visitor of the car show, made once for a row of `VisitorConfig` and reused for every
/// visit. The car show pays the slot of `targetTruckSpace` from it when the visitor leaves.
struct VisitorInfo {
    std::string id;
    std::string name;                            ///< Also the pool name of its model.
    CarQuality visitorLevel = CarQuality::None;  ///< Drawn anew at each visit.
    int targetTruckSpace = 0;                    ///< 1 to 5, fixed for the run.
};

/// One VIP, made once for a row of `VipVisitorConfig` and reused for every visit.
struct VipVisitorInfo {
    std::string id;
    std::string name;
    float staytime = 0;
    float rewardOrGiftingMoneyCount = 0;  ///< Configured; the sponsorship pays by the workshop instead.
    VipTaskType currentTask = VipTaskType::None;
    float nextCdTime = 0;  ///< Seconds that the next car client keeps away once this one's order is done.
    /// Shared with the order list and the chat, and outlives the visit.
    std::shared_ptr<BusinessItemData> targetTask = std::make_shared<BusinessItemData>();
    int targetTruckSpace = 6;  ///< The number of the path that it walks in on.
};

}  // namespace game
