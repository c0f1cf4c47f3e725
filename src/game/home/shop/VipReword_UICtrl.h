#pragma once

#include "game/framework/windows/UICtrl.h"

namespace game {

/// Pays the days of an ended membership that were not collected. The shop record then starts over.
class VipReword_UICtrl : public UICtrl {
public:
    /// Opens the window when a membership is held and has ended.
    static void OpenIfDue();

private:
    void OnCreate() override;
    void BtnClick();

    std::int64_t meneyCount = 0;
    std::int64_t diamCount = 0;
};

}  // namespace game
