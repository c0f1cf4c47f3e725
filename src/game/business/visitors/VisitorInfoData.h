#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// The state of the phone chats about visitors' orders.
struct VisitorInfoData {
    std::vector<std::string> nameList;       ///< The contacts met so far.
    std::optional<std::string> visitorName;  ///< The contact of the running order.
    int taskDialogIndex = 0;                 ///< Its dialogue group.
    int dialogindex = 0;                     ///< The position within that group.
};
BOOST_DESCRIBE_STRUCT(VisitorInfoData, (), (nameList, visitorName, taskDialogIndex, dialogindex))

enum class VisitorIconInfoState { CloseAll, Open, Close };

/// Of `EventName::UPDATE_VIPVISITORICON`: which home button a VIP's stay shows or hides.
struct VisitorIconInfo {
    static constexpr int kGift = 1;
    static constexpr int kRecycleTask = 2;

    int icon = 0;
    VisitorIconInfoState state = VisitorIconInfoState::CloseAll;
};

}  // namespace game
