#pragma once

#include <string>

#include "core/const/value.h"

/// Levels have one index through the whole game, but the player meets them as stories made of sections.
/// Everything counts from 0, and the numbering has no end.
namespace LevelUtil {

struct LevelStructInfo {
  int index;
  int storyIndex;
  int sectionCountInStory;
  int sectionIndexInStory;
  int levelCountInSection;
  int levelIndexInSection;

  bool operator==(const LevelStructInfo&) const = default;
};

Const::Value::StoryShape GetStoryInfo(int storyIndex);
inline int GetSectionCountInStory(int storyIndex) { return GetStoryInfo(storyIndex).sections; }
inline int GetLevelCountInSection(int storyIndex) { return GetStoryInfo(storyIndex).levelsPerSection; }
inline int GetLevelCountInStory(int storyIndex) { return GetStoryInfo(storyIndex).levels(); }
/// The levels from the game's first to the end of that section.
int GetTotalLevelCount(int storyIndex, int sectionIndex);

/// -1 for a negative index.
int GetStoryIndexByLevelIndex(int levelIndex);
LevelStructInfo GetLevelStructInfo(int levelIndex);
/// Of the level that the player plays next.
LevelStructInfo GetCurrentLevelStructInfo();
int GetLevelIndexInStory(int levelIndex, int storyIndex);

/// "lv_2_1_4", counting from 1.
std::string AanlyticsLevelName(const LevelStructInfo& levelStruct = GetCurrentLevelStructInfo());
/// "story_3" for the index 2.
std::string AnalyticsStoryName(int storyIndex);

/// Whether the player stands at the very start of that story. Each story is answered once in the life of a
/// save, and false ever after.
bool IsFirstInStory(int storyIndex);

/// The latest finished story whose quiz is ready to be asked, or -1.
int GetQuizReadyStoryIndexDesc();
inline bool IsQuizAvailable() { return GetQuizReadyStoryIndexDesc() >= 0; }
/// Whether today's challenge is loaded and still to be played.
bool IsDCAvailable();

}  // namespace LevelUtil
