#pragma once

#include <string>

#include "core/const/prefs_key.h"
#include "core/const/value.h"
#include "core/records/stored.h"
#include "engine/base/random.h"
#include "framework/singleton.h"

/// How far the player has come in the stories.
class StoryInfo : public BaseFramework::Singleton<StoryInfo> {
 public:
  /// The story in progress, which is also the number of stories finished.
  Stored<int> unlockStoryIndex{Const::PrefsKey::UNLOCK_STORY_INDEX, 0, {.max = 9'999}};
  /// The chips placed on its picture.
  Stored<int> unlockSectionIndex{
      Const::PrefsKey::UNLOCK_SECTION_INDEX, 0, {.max = Const::Value::STORY_LEVEL_STRUCT.back().sections}};
  /// The story that the story scenes show.
  int currentStoryIndex = 0;

  /// The player's group letter, drawn when it is first asked for.
  const std::string& storyVerseAB() {
    if (_storyVerseAB().empty()) _storyVerseAB = engine::Random::Range(0, 2) == 0 ? "A" : "B";
    return _storyVerseAB();
  }

 private:
  Stored<std::string> _storyVerseAB{"STORY_AB"};
};
