#pragma once

#include "game/business/operations/OperationCenterData.h"
#include "game/business/visitors/VisitorInfoData.h"

// The payloads with which other features keep the home screen up to date.
namespace game {

/// Of `EventName::UPDATA_OPERATIONBUFF`.
struct OperationBuffInfo {
    OperatationCenterRoleType buffType = OperatationCenterRoleType::None;
    std::string buffContent;  ///< The badge's text.
};

}  // namespace game
