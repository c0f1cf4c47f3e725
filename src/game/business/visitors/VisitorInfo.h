#pragma once

#include <memory>
#include <string>

#include "game/data/GameTypes.h"
#include "game/usedcar/orders/UsedCarBusinessData.h"

namespace game {

/// Where a visitor is in its visit.
enum class VisitorState { walk, stay, giftMoney, none };
/// The kinds of line that a visitor's bubble says.
enum class SatisfactionEnum { NoCarDialog, Dissatisfaction, SatisfactionList };
/// What a VIP comes for: a car for an order, or a sponsorship paid after a video.
enum class VipTaskType { RecycleCar, SeeMovie, None };

/// One walking visitor of the car show, kept in the visitor pool between visits. On leaving, it pays
/// the slot of its target space through "更新车展收益".
struct VisitorInfo {
    std::string id;    ///< Of its `VisitorConfig` row.
    std::string name;  ///< The row's `Name`, also the pool name of its model.
    float staytime = 0;
    CarQuality visitorLevel = CarQuality::C;  ///< Drawn again at each spawn.
    VisitorState currentState = VisitorState::none;
    int targetTruckSpace = 0;  ///< 1..5; `CarshowCtrl::SlotOfSpace` gives its slot and show case.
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
