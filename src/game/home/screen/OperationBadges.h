#pragma once

#include "game/framework/windows/UICtrl.h"
#include "game/home/screen/HomeEvents.h"

namespace game {

/// The strip under the counters that shows the bonus of each post of the operation centre.
class OperationBadges : public UICtrl {
public:
    explicit OperationBadges(Node& topBar) : topBar(topBar) {}

private:
    void OnCreate() override;
    void CheckOperationBuff(OperatationCenterRoleType post, const OperationCenterBaseData& onDuty) const;
    void ShowBadge(const OperationBuffInfo& info) const;

    Ref<Node> topBar;
};

}  // namespace game
