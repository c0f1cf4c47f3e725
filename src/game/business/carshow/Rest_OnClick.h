#pragma once

#include "game/framework/scene/ObjOnClick.h"

namespace game {

/// The car show hall's own tap, on "Rest/OnClick": the overview of the slots.
class Rest_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

}  // namespace game
