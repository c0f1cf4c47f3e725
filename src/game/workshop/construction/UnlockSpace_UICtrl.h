#pragma once

#include <optional>

#include "game/framework/windows/UICtrl.h"
#include "game/workshop/construction/BuildOffer.h"

namespace game {

/// "UnlockSpaceUI": offers to build the next place of a kind.
class UnlockSpace_UICtrl : public UICtrl {
public:
    void Init(WORK_SPACE space);
    /// Pays and starts the construction. Another construction of the kind under way closes the dialog.
    void OnUnlockBtn();
    void OnClose();
    void Close() override;

    Ref<Node> btnUnlock;  ///< For tutorials to point at.

private:
    void OnCreate() override;
    void ShowLevelGate(int needLevel);
    void ShowSecondLine(bool shown);

    BuildOffer offer;
    std::optional<float> descAtTop;  ///< The description's height above a second line.
};

}  // namespace game
