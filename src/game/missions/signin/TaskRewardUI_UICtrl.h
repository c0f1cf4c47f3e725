#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The seven-day sign-in: a cell for each day, and a button that claims today's. It fills itself.
class TaskRewardUI_UICtrl : public UICtrl {
public:
    void Close() override;
    void OnGet();

private:
    void OnCreate() override;

    Ref<Button> claim;
};

}  // namespace game
