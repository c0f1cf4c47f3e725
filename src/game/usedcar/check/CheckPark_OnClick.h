#pragma once

#include <boost/describe/class.hpp>

#include "game/framework/scene/ObjOnClick.h"

namespace game {

class CheckUsedCar;

/// A spot of the check scene: a tap looks at its car.
class CheckPark_OnClick : public ObjOnClick {
public:
    void OnClick() override;

    int index = 0;

private:
    Ref<CheckUsedCar> checkUsedCar;

    BOOST_DESCRIBE_CLASS(CheckPark_OnClick, (), (index), (), ())
};

}  // namespace game
