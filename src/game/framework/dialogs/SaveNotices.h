#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

class Tips_UICtrl;

/// Tells the player what has gone wrong with the save file, one message box at a time.
class SaveNotices : public Component {
private:
    void Tick() override;

    Ref<Tips_UICtrl> box;
};

}  // namespace game
