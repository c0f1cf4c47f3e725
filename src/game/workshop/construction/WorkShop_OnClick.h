#pragma once

#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The tap on a workspace as a whole. Only the test stops answer it, with their panel.
class WorkShop_OnClick : public ObjOnClick {
public:
    /// Marks it as that of the test stops.
    void Init() { isStop = true; }
    void OnClick() override;

private:
    bool isStop = false;
};

}  // namespace game
