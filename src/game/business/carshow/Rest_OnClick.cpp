#include "game/business/carshow/Rest_OnClick.h"

namespace game {

void Rest_OnClick::OnClick() {
    // The overview comes next.
}

}  // namespace game
