/*
 * Translates the game-wide level index into story, section and place in the section, and adds up
 * levels the other way. This rests on one table of story shapes, whose sizes are summed story by
 * story. Analytics names and the check for a story's start build on the result, while the quiz and
 * daily challenge checks read the player's records.
 */
#include "core/levels/level_util.h"

#include <algorithm>

#include "challenge/dc_manager.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "framework/text/format.h"
#include "story/quiz/quiz_info.h"

using BaseFramework::Format;
using Const::Analytics::COMMON;

namespace LevelUtil {
namespace {

int LevelsBefore(int storyIndex) {
  int levels = 0;
  for (int story = 0; story < storyIndex; ++story) levels += GetLevelCountInStory(story);
  return levels;
}

}  // namespace

Const::Value::StoryShape GetStoryInfo(int storyIndex) {
  const auto& stories = Const::Value::STORY_LEVEL_STRUCT;
  // Past the table's end the last shape repeats, so later stories have a size too; a negative
  // index gets the first shape.
  return stories[std::clamp<int>(storyIndex, 0, stories.size() - 1)];
}

int GetTotalLevelCount(int storyIndex, int sectionIndex) {
  return LevelsBefore(storyIndex) + (sectionIndex + 1) * GetLevelCountInSection(storyIndex);
}

// Takes off whole stories until the index drops below 0. With stories of 10 and 20 levels, 12
// becomes 2 and then -18, which gives story 1. The loop relies on stories that have at least one
// level.
int GetStoryIndexByLevelIndex(int levelIndex) {
  int story = -1;
  while (levelIndex >= 0) levelIndex -= GetLevelCountInStory(++story);
  return story;
}

LevelStructInfo GetLevelStructInfo(int levelIndex) {
  const int story = GetStoryIndexByLevelIndex(levelIndex);
  const auto [sections, perSection] = GetStoryInfo(story);
  const int inStory = levelIndex - LevelsBefore(story);
  // With 5 levels in a section, place 7 in the story is section 1 (7 / 5), level 2 (7 % 5).
  return {levelIndex, story, sections, inStory / perSection, perSection, inStory % perSection};
}

LevelStructInfo GetCurrentLevelStructInfo() {
  return GetLevelStructInfo(PlayerData::levelInfo().unlockIndex());
}

int GetLevelIndexInStory(int levelIndex, int storyIndex) {
  const LevelStructInfo level = GetLevelStructInfo(levelIndex);
  // `storyIndex` supplies only the section size, so it has to be the story that the level belongs
  // to.
  return level.levelIndexInSection + level.sectionIndexInStory * GetLevelCountInSection(storyIndex);
}

std::string AanlyticsLevelName(const LevelStructInfo& level) {
  return Format(COMMON::LEVEL_X, level.storyIndex + 1, level.sectionIndexInStory + 1,
                level.levelIndexInSection + 1);
}

std::string AnalyticsStoryName(int storyIndex) { return Format(COMMON::STORY_X, storyIndex + 1); }

bool IsDCAvailable() {
  return !QRN2::DC::DCManager::instance().IsDCLevelEmpty() && !PlayerData::dcInfo().IsTodayQuizFinish();
}

bool IsFirstInStory(int storyIndex) {
  const std::string answeredKey = Format("is_first_in_story_{0}", storyIndex);
  if (engine::Prefs::HasKey(answeredKey)) return false;
  engine::Prefs::SetInt(answeredKey, storyIndex);
  const LevelStructInfo level = GetCurrentLevelStructInfo();
  return level.sectionIndexInStory == 0 && level.levelIndexInSection == 0 &&
         storyIndex == PlayerData::storyInfo().unlockStoryIndex();
}

int GetQuizReadyStoryIndexDesc() {
  QuizInfo& quizzes = PlayerData::quizInfo();
  if (!quizzes.isQuizUnlock()) return -1;
  // The unlocked story is not finished yet, so the search starts one below it and walks down. With
  // story 0 unlocked it gives -1 at once.
  int story = PlayerData::storyInfo().unlockStoryIndex() - 1;
  while (story >= 0 && !quizzes.GetQuizInfoByStoryIndex(story)->IsReady()) --story;
  return story;
}

}  // namespace LevelUtil
