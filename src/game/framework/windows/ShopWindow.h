#pragma once

#include "game/Prelude.h"

/// The shop as the window manager's jumps reach it. The home folder defines these on `Shop_UICtrl`.
namespace game::ShopWindow {

/// Opens it at the top.
void Open();
/// Opens it, and after `delay` glides to the money packs, or to the diamonds.
void OpenAtMoney(Seconds delay);
void OpenAtDiamonds(Seconds delay);

}  // namespace game::ShopWindow
