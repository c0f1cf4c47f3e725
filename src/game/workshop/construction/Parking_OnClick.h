#pragma once

#include "game/data/GameTypes.h"
#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The tap on a place: a built one opens its upgrade panel, any other leads to building the next.
class Parking_OnClick : public ObjOnClick {
public:
    /// Reads the place's number from the end of its node's name.
    void Init(SERVICE_TYPE type);
    void OnClick() override;

private:
    SERVICE_TYPE sPACE = SERVICE_TYPE::NONE;
    int index = 0;
};

}  // namespace game
