#pragma once

/// The buffs as data reaches them. The workshop's `BuffMgr` computes them from the tables and the
/// records, and defines this.
namespace game::Buffs {

/// Computes them all again, once the tables have been read.
void Compute();

}  // namespace game::Buffs
