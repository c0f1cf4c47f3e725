#pragma once

#include <boost/describe.hpp>

#include "game/Prelude.h"

namespace game {

/// A post, and the kind of bonus that it gives.
enum class OperatationCenterRoleType { None, OnLine, OffLine, AddOffLineTime, InteractuionTime };
BOOST_DESCRIBE_ENUM(OperatationCenterRoleType, None, OnLine, OffLine, AddOffLineTime, InteractuionTime)

struct OperationCenterBaseData {
    OperatationCenterRoleType type = OperatationCenterRoleType::None;
    std::optional<std::string> menber;  ///< An `OperationCenterConfig::Member`, or nobody.
};
BOOST_DESCRIBE_STRUCT(OperationCenterBaseData, (), (type, menber))

struct OperationCenterData {
    // On duty
    OperationCenterBaseData curOnLine;
    OperationCenterBaseData curOffLine;
    OperationCenterBaseData curAddOffLineTime;
    OperationCenterBaseData curInteractuionTime;

    // Owned, in the order obtained
    std::vector<OperationCenterBaseData> onLineConfigs;
    std::vector<OperationCenterBaseData> offLineConfigs;
    std::vector<OperationCenterBaseData> addOffLineTimeConfigs;
    std::vector<OperationCenterBaseData> interactuionTimeConfigs;
};
BOOST_DESCRIBE_STRUCT(OperationCenterData, (),
                      (curOnLine, curOffLine, curAddOffLineTime, curInteractuionTime, onLineConfigs,
                       offLineConfigs, addOffLineTimeConfigs, interactuionTimeConfigs))

/// Of `EventName::UPDATA_OPERATIONBUFF`: the bonus of a member just put on duty.
struct OperationBuffInfo {
    OperatationCenterRoleType buffType = OperatationCenterRoleType::None;
    std::string buffContent;  ///< The badge's text.
};

}  // namespace game
