#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Makes a scene object tappable. It sits beside the object's collider.
class ObjOnClick : public Component {
public:
    virtual void OnClick() = 0;
};

/// For an object whose feature is not open: a tap says so.
class Universal_OnClick : public ObjOnClick {
public:
    void OnClick() override;
};

}  // namespace game
