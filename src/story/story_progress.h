#pragma once

#include "core/levels/level_util.h"

/// What a chip's slot in the carousel shows.
enum class ChipState {
  Lock,        ///< Its section is still ahead.
  Collecting,  ///< Its section is being played.
  Collected,   ///< Its section is passed, and the chip waits to be placed.
};

/// The rules by which chips and stories are won, apart from any screen. `level` is the one to play next.
namespace StoryProgress {

using Level = LevelUtil::LevelStructInfo;

/// Whether a section of the story in progress is passed and its chip is not on the picture.
bool IsChipWaiting(const Level& level = LevelUtil::GetCurrentLevelStructInfo());
/// Counts as placed all the waiting chips of the level's story but the latest.
void SkipMissedChips(const Level& level);
/// The state of the first chip that is not on the picture.
ChipState FirstChipState(int storyIndex, int sectionIndex, const Level& level);
/// Whether it is the story in progress and its title has yet to be shown.
bool IsNewStory(int storyIndex);

/// Moves on to the next story, and puts the reward by until it is claimed here or paid at home.
void PassStory();
/// Takes that story's reward from what was put by. Nothing once it has been paid.
int ClaimReward(int storyIndex);

struct SectionLevels {
  int done;
  int count;
};

/// What the bar on a chip shows.
SectionLevels LevelsOf(int storyIndex, int sectionIndex, ChipState state, const Level& level);

}  // namespace StoryProgress
