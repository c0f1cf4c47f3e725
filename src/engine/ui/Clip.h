#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Nothing of its subtree is drawn or hit outside its node's rectangle.
class Clip : public Component {};

}  // namespace engine
