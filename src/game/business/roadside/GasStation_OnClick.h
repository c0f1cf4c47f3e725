#pragma once

#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The tap on the gas station's shop, which sells nothing yet.
class GasStation_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

}  // namespace game
