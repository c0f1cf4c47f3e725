#pragma once

/// Entry points for a program that embeds the game. The game itself uses none of them.
namespace game::Main {

/// Starts loading, unless that has begun.
void Init();
void SaveGame();
/// The player has come back.
void BackGame();

}  // namespace game::Main
