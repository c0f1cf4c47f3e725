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

}  // namespace game
