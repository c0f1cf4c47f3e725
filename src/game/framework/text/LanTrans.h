#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Translates the text beside it, once, when its node is first active. Windows add one to each of
/// their texts; other templates carry it.
class LanTrans : public Component {
    void OnCreate() override;
};

}  // namespace game
