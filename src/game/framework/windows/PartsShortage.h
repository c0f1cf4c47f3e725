#pragma once

/// What the window manager's parts shortage leads to. The parts warehouse defines it.
namespace game::PartsShortage {

/// The warehouse's tap, when it is built; nothing otherwise.
void TapWarehouse();

}  // namespace game::PartsShortage
