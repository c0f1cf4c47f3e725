#pragma once

/// What reaching a new player level changes in the game. The home screen's level counter notices a
/// new level as it shows it and calls these around the popup that it opens itself.
namespace game::LevelUps {

/// Seats the second tester when the level is the one that brings it.
void SeatTesters(int level);
/// Tells the schedule book, and the red dots, the operation centre and the lamps that follow the level.
void Announce();

}  // namespace game::LevelUps
