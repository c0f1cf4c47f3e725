#pragma once

#include "game/Prelude.h"

namespace game::NetTimeRequester {

/// The local time by the server of the setting "services.time_server"; the device's own when there is
/// no such server or no answer. Blocks for up to three seconds.
DateTime GetNetDateTime();

}  // namespace game::NetTimeRequester
