#pragma once

#include "game/framework/core/Singleton.h"

namespace game {

/// What the next upgrade panel to open points at. The panel takes the request back when it closes.
struct PanelGuide : Singleton<PanelGuide> {
    static constexpr int kNone = -1;
    static constexpr int kProficiency = 101;
    static constexpr int kSkill = 102;

    int workshop = kNone;  ///< One of the above, or an item's index.
    int tester = kNone;    ///< 0 or 1.
};

}  // namespace game
