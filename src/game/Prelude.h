#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"

/// Every game header includes this: the game speaks the engine's names without a prefix.
namespace game {
using namespace engine;
}
