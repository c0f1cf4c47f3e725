#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// Offers the move to the next map. Its button belongs to the tutorial that opens it.
class UnlockSceneUI_UICtrl : public UICtrl {
public:
    void ChangeScene();

    Ref<Node> unlockRect;
    Ref<Node> btnTrans;

private:
    void OnCreate() override;
    void OnBegin() override;
};

}  // namespace game
