#pragma once

#include "game/business/operations/OperationCenterData.h"

// The payloads with which other features keep the home screen up to date.
namespace game {

enum class VisitorIconInfoState { CloseAll, Open, Close };

/// Of `EventName::UPDATE_VIPVISITORICON`.
struct VisitorIconInfo {
    static constexpr int kGift = 1;
    static constexpr int kRecycleTask = 2;

    int icon = 0;
    VisitorIconInfoState state = VisitorIconInfoState::CloseAll;
};

/// Of `EventName::UPDATA_OPERATIONBUFF`.
struct OperationBuffInfo {
    OperatationCenterRoleType buffType = OperatationCenterRoleType::None;
    std::string buffContent;  ///< The badge's text.
};

}  // namespace game
