#pragma once

#include "game/framework/scene/ObjOnClick.h"
#include "game/framework/windows/UIMgr.h"

namespace game {

/// The tap on the market's office. The sale window is not open yet; the show cases are not part of it.
class UsedCarRoom_OnClick : public ObjOnClick {
public:
    void OnClick() override { UIMgr::Instance().ShowNotOpenYet(); }
};

}  // namespace game
