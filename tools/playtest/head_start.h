#pragma once

namespace playtest {

/// Fills an empty save as a player's who is about to play the level of that index and has seen the tutorials
/// before it. Throws a `Failure` for a save that is not empty or a level that does not exist.
void GiveHeadStart(int levelIndex);

/// How many levels the game has.
int LevelCount();

}  // namespace playtest
