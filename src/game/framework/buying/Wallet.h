#pragma once

#include <span>

#include "game/framework/buying/Price.h"

/// The one way that purchases spend. Each currency is changed through its owner, `GameDataMgr`, which
/// saves it and raises its event, so a price paid here is saved in the same frame as what it bought.
namespace game::Wallet {

bool Has(const Price& price);
/// Only `Take` pays, once its check has passed, so a price is never more than the player has.
void Pay(std::span<const Price> prices);

}  // namespace game::Wallet
