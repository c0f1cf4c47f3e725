#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// The cell of one day of the sign-in.
class LoginDay : public UICtrl {
public:
    /// From 0.
    void Init(int day);
    /// Claims this cell's day, whether or not it is today.
    void OnGet();

private:
    /// Whether the day is claimed, today's or still to come.
    void ShowState();

    int dayIndex = 0;
};

}  // namespace game
