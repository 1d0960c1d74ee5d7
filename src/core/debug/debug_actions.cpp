/*
 * Rewrites or erases the player's records for the debug tools. The small functions change fields
 * of the live `PlayerData` records directly, and saving those is left to the caller.
 * `ClearAllData` works on the disk instead: it walks a list of folders with file patterns, then
 * empties the preferences. It leaves the records in memory as they are.
 */
#include "core/debug/debug_actions.h"

#include <fnmatch.h>

#include <filesystem>

#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "framework/time/date_util.h"
#include "story/quiz/quiz_info.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLeastFunnelStory = 3;
constexpr int kHashDigits = 32;

struct OwnFiles {
  const char* folder;
  std::string pattern;
};

/// All that the game writes besides the preferences, inner folders before outer ones. The test store's
/// account is the store's, as on a phone, so that purchases can still be restored; a damaged save that was
/// set aside stays too.
std::vector<OwnFiles> GameFiles() {
  // The patterns are extended globs, in which `?(x)` means x or nothing. This one takes any
  // prefix, an underscore, exactly 32 lowercase hex digits and perhaps `.temp`; a name with 31
  // digits stays.
  std::string pack = "*_";
  for (int digit = 0; digit < kHashDigits; ++digit) pack += "[0-9a-f]";
  pack += "?(.temp)";
  return {
      {"", "@(config.json|cache.json|config_+([0-9])_+([0-9_])|notifications.json|device_id|screenshot.jpg)"},
      {"storydetail", pack},
      {"dc", pack},
      {"logs", "@(analytics|social|attribution|crashes).jsonl?(.old)"},
      {"DC/State", "+([0-9]).txt"},
      {"DC", ""},
      {"dailytask", "*_summary"},
      {"achievement", "*_summary"},
      {"achievement_limit", "*_summary"},
      {"dailyreward", "week"},
      {"config", "@(daily_quest|achievement|achievement_limited)?(_temp)"},
      {"ABTest", "config"}};
}

/// With the drafts that a kill has left beside them. The folder goes too if nothing else is in it.
void Delete(const OwnFiles& files) {
  // An empty `folder` stands for the data folder itself.
  const fs::path folder = engine::DataFolder::path() / files.folder;
  const std::string pattern = files.pattern + "?(.writing)";
  std::error_code ignored;
  // The listing is copied before anything is removed, so that deleting doesn't disturb a directory
  // walk in progress. A folder that can't be opened gives an empty list.
  const std::vector<fs::path> entries(fs::directory_iterator(folder, ignored), {});
  for (const fs::path& entry : entries) {
    if (fnmatch(pattern.c_str(), entry.filename().c_str(), FNM_EXTMATCH) == 0) fs::remove(entry, ignored);
  }
  // Removal fails on a folder that still has entries, and that error is dropped on purpose. This
  // is why `DC/State` has to come before `DC` in the list.
  if (fs::is_directory(fs::symlink_status(folder, ignored))) fs::remove(folder, ignored);
}

}  // namespace

void DebugActions::JumpToLevel(int level) {
  // Levels are counted from 1 here but from 0 in `LevelUtil`, so level 1 becomes index 0.
  const LevelUtil::LevelStructInfo place = LevelUtil::GetLevelStructInfo(level - 1);
  PlayerData::levelInfo().unlockIndex = place.index;
  PlayerData::storyInfo().unlockStoryIndex = place.storyIndex;
  PlayerData::storyInfo().unlockSectionIndex = place.sectionIndexInStory;

  FunnelInfo& funnel = PlayerData::funnelInfo();
  // The unlocked story has a floor that the started one lacks: a jump into story index 1 gives
  // `unlockStory` 3 but `startStory` 1.
  funnel.unlockStory = std::max(place.storyIndex, kLeastFunnelStory);
  funnel.startStory = place.storyIndex;
  funnel.newStoryGuide = place.storyIndex;
  funnel.unlockFragment = place.sectionIndexInStory;
  funnel.startFragment = place.sectionIndexInStory - 1;
  funnel.startFragmentDrag = place.sectionIndexInStory - 1;
  funnel.playFragmentDrag = place.sectionIndexInStory - 1;
  funnel.startLevel = place.levelIndexInSection - 1;
  funnel.playLevel = place.levelIndexInSection - 1;
}

void DebugActions::ClearProps() {
  PropsInfo& props = PlayerData::proposInfo();
  props.hint.Clear();
  props.stick.Clear();
  props.stick.isGetStickGuideFreeCount = false;
}

void DebugActions::ClearGuides() {
  GuideInfo& guides = PlayerData::guideInfo();
  guides.isExtraGuideDone = false;
  guides.isBonusGuideDone = false;
  guides.isStickGuideDone = false;
  guides.isDCGuideDone = false;
  PlayerData::quizInfo().quizGuideStep = 0;
}

void DebugActions::ClearRemoveAdsDialog() {
  PlayerData::adInfo().removeAdsDialogShowCount = 0;
  PlayerData::adInfo().removeAdsDialogShowTime = BaseFramework::DateUtil::defaultDateTime;
}

void DebugActions::ClearAllData() {
  for (const OwnFiles& files : GameFiles()) Delete(files);
  engine::Prefs::DeleteAll();
  // Saved at once, so that the emptied preferences don't wait for a later save.
  engine::Prefs::Save();
}
