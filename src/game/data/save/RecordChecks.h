#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Reads every stored section, and throws `DamagedSave` for one that does not parse, breaks an
/// invariant of its record (a negative currency or pocket, a level beyond its table, an index or id that
/// leads nowhere, popularity beyond the level table's reach), or is missing though an earlier save had
/// it. It rejects only what the game could not run on or play could not have stored, since a refusal
/// costs the player everything after the last good copy. Needs the tables. Returns the stored sections.
std::vector<std::string> CheckSave();

/// Why the save as it stands now fails `CheckSave`; nothing when it passes, and may become the last good
/// copy.
std::optional<std::string> FindSaveDamage();

}  // namespace game
