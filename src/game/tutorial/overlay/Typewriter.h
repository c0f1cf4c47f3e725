#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Types `full` at reading speed. What is still to come is there already, unseen, so that no word jumps
/// to the next line and the type keeps its size.
Tween Typewrite(Text& label, std::string full);

}  // namespace game
