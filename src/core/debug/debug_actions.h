#pragma once

/// What the debug dialog does to the player's records.
namespace DebugActions {

/// Puts the player at a level, counted from 1, with the stories and the funnel to match.
void JumpToLevel(int level);
void ClearProps();
void ClearGuides();
void ClearRemoveAdsDialog();
/// Deletes the preferences and the game's own files. Anything else in the data folder is left alone.
void ClearAllData();

}  // namespace DebugActions
