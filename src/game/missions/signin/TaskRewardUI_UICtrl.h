#pragma once

#include "game/missions/signin/LoginDay.h"

namespace game {

/// The seven-day sign-in: a cell for each day, and a button that claims today's. It fills itself.
class TaskRewardUI_UICtrl : public UICtrl {
public:
    void Close() override;
    void OnGet();

private:
    void OnCreate() override;
    void AddDay(Node& cell);

    Ref<Button> claim;
    std::vector<Ref<LoginDay>> days;
};

}  // namespace game
