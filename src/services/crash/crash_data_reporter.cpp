/*
 * Adds the player's progress to crash reports as keys. OnCrash runs while an error is being
 * handled, so it asks only for game data that already exists.
 */
#include "services/crash/crash_data_reporter.h"

#include "core/levels/level_util.h"
#include "core/records/level_info.h"
#include "engine/base/console.h"
#include "services/crash/firebase_crashlytics_util.h"
#include "story/story_info.h"

namespace CrashDataReporter {

void OnCrash() {
  // Outside a level there is no current level to describe, and both level keys are left untouched.
  if (LevelInfo::TryInstance()) {
    const LevelUtil::LevelStructInfo level = LevelUtil::GetCurrentLevelStructInfo();
    AddEvent("level_index", std::to_string(level.index));
    AddEvent("stroy_index", std::to_string(level.storyIndex));
  }
  const StoryInfo* story = StoryInfo::TryInstance();
  // Written in either case, so an early crash shows "unknown" rather than no key.
  AddEvent("unlock_stroy_index", story ? std::to_string(story->unlockStoryIndex()) : "unknown");
}

void AddEvent(const std::string& key, const std::string& value) {
  engine::Console::Log("[Crash] AddEvent: " + key + ": " + value);
  GameSDK::Firebase::FirebaseCrashlyticsUtil::SetValue(key, value);
}

}  // namespace CrashDataReporter
