#pragma once

namespace game {

/// Reads every stored section, and throws `DamagedSave` for one that does not parse, has a list that is
/// too short, or has an index or id that leads nowhere. It rejects only what the game could not run on,
/// since a refusal costs the player everything after the last good copy. Needs the tables.
void CheckSave();

}  // namespace game
