#pragma once

#include "game/framework/scene/ObjOnClick.h"
#include "game/workshop/cars/BaseCar.h"

namespace game {

/// The tap area of a marked car. It stays with the pooled object, so each new controller binds it anew.
class UsedcarBusinessCar_OnClick final : public ObjOnClick {
public:
    void Init() { carBase = GetNode().GetInParents<BaseCar>(); }
    void OnClick() override {
        if (carBase) carBase->ShowClick();
    }

private:
    Ref<BaseCar> carBase;
};

}  // namespace game
