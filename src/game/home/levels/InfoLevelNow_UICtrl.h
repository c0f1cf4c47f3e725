#pragma once

#include "game/home/levels/LevelPopup.h"

namespace game {

/// The popup behind the home screen's level star.
class InfoLevelNow_UICtrl : public LevelPopup {
public:
    void Init() override;

private:
    void OnCreate() override;
};

}  // namespace game
