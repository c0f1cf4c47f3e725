#pragma once

#include "game/framework/widgets/Placement.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

/// An amount that floats up for a second where income has gone straight to the wallet.
class GetMoneyUIItem : public UICtrl {
public:
    void Init(Node& target, std::string_view moneyStr, bool follow);

private:
    void LateTick() override;
    Task ReturnToPool();

    Ref<Node> targetTs;
    bool isFollow = false;
    GameUtils::ScreenPin pin;
};

}  // namespace game
