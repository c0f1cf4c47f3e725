#pragma once

#include "game/Prelude.h"

namespace game {

/// The figures of the best car, against which the garage draws its bars.
struct MaxCarData {
    MaxCarData();

    float topSpeed = 0;
    float maxTopspeed = 0;
    float acceTime = 0;
    float maxAcceTime = 0;
    float decAcceTime = 0;
    float upTopspeed = 0;
    float speedRatio = 0;
    float decTime = 0;
    float maxQte = 0;
    float qte = 0;
    int stateValue = 0;
};

}  // namespace game
