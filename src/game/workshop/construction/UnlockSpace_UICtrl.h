#pragma once

#include <optional>

#include "game/data/GameTypes.h"
#include "game/framework/windows/UICtrl.h"

namespace game {

/// "UnlockSpaceUI": offers to build the next place of a kind.
class UnlockSpace_UICtrl : public UICtrl {
public:
    void Init(WORK_SPACE space);
    /// Pays and starts the construction.
    void OnUnlockBtn();
    void OnClose();
    void Close() override;

    Ref<Node> btnUnlock;  ///< For tutorials to point at.

private:
    void OnCreate() override;
    void ShowLevelGate(int needLevel);
    void ShowSecondLine(bool shown);

    WORK_SPACE workSpace = WORK_SPACE::NONE;
    std::int64_t needMoney = 0;
    std::optional<float> descAtTop;  ///< The description's height above a second line.
};

}  // namespace game
