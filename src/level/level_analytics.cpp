/*
 * Sends the level screen's analytics events and filters out repeats. The player's funnel record
 * keeps marks for the furthest level started and the furthest one played in, and the preferences
 * keep the first level of the section last reported. A report compares the current level with its
 * mark, raises the mark and only then logs. The level marks count within a section, so they have
 * to go back to -1 when a new one begins.
 */
#include "level/level_analytics.h"

#include "core/const/analytics.h"
#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "framework/text/format.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;
using AnalyticsUtil::LogEvent;
using BaseFramework::Format;

namespace LevelAnalytics {
namespace {

constexpr char kSectionLevelIndexKey[] = "SectionLevelIndex";
/// The one story whose start the story screens leave to the level screen to notice.
constexpr int kFunnelResetStory = 5;
constexpr int kFirstPassStep = 3, kLevelsWithSteps = 2;

}  // namespace

void LogAtLevel(std::string_view category, std::string_view action) {
  LogEvent(category, action, LevelUtil::AanlyticsLevelName());
}

void LogGameAction(std::string_view action) { LogAtLevel(SCR_GAME::NAME, action); }
void LogGuideShown(std::string_view page) { LogEvent(DLG_GUIDE::NAME, COMMON::SHOW, page); }
void LogGuideStep(int step) { LogEvent(ACT_GUIDE::NAME, Format(ACT_GUIDE::PASS_STEP_X, step)); }

void LevelEntered() {
  const auto level = LevelUtil::GetCurrentLevelStructInfo();
  FunnelInfo& funnel = PlayerData::funnelInfo();
  if (level.storyIndex == kFunnelResetStory && level.storyIndex > funnel.startStory()) {
    funnel.startFragment = -1;
    funnel.startLevel = -1;
  }
  if (funnel.startFragment() < level.sectionIndexInStory) {
    funnel.startFragment = level.sectionIndexInStory;
    // Levels count from 0 in each section: with a mark of 4 left over from the last section, level
    // 0 of this one would pass for a replay.
    funnel.startLevel = -1;
  }
  if (funnel.startLevel() >= level.levelIndexInSection) return;
  funnel.startLevel = level.levelIndexInSection;
  LogAtLevel(ACT_LEVEL_PASS::NAME, ACT_LEVEL_PASS::START_LEVEL);
  LogEvent(ACT_LEVEL_GEMS::NAME, LevelUtil::AanlyticsLevelName(), PlayerData::coinInfo().coin());
  if (level.index == 0) LogGuideStep(0);
}

void SectionEntered() {
  const auto level = LevelUtil::GetCurrentLevelStructInfo();
  if (level.levelIndexInSection != 0 || engine::Prefs::GetInt(kSectionLevelIndexKey, -1) == level.index)
    return;
  engine::Prefs::SetInt(kSectionLevelIndexKey, level.index);
  LogEvent(ACT_STORY_PLAY::NAME, ACT_STORY_PLAY::START_FRAGMENT,
           Format(COMMON::FRAG_X, level.storyIndex + 1, level.sectionIndexInStory + 1));
}

void WordSwiped(const LevelUtil::LevelStructInfo& level) {
  // The pass dialog sets this mark back to -1 when a finished section leads to the story, so level
  // 0 of the next section counts again.
  if (level.levelIndexInSection <= PlayerData::funnelInfo().playLevel()) return;
  PlayerData::funnelInfo().playLevel = level.levelIndexInSection;
  LogAtLevel(ACT_LEVEL_PASS::NAME, ACT_LEVEL_PASS::PLAY_LEVEL);
}

void LevelPassed(int passedIndex) {
  const int number = passedIndex + 1;
  // Passing levels 0 and 1 gives steps 3 and 4; later levels give none.
  if (number <= kLevelsWithSteps) LogGuideStep(kFirstPassStep + passedIndex);
  if (PlayerData::timeInfo().isIn7Day && number == Const::Value::USER_MARKET_LEVEL) {
    AnalyticsUtil::LogMarketingEvent(ACT_USER_MARKETING::USER_LEVEL_PASS);
  }
  if (!PlayerData::timeInfo().isFirstDay) return;
  if (number == 20) AnalyticsUtil::LogGrowthEvent(GRT_1R_FINISH::GRT_1R_FINISH_20LEVEL_1D);
  if (number == 30) AnalyticsUtil::LogGrowthEvent(GRT_1R_FINISH::GRT_1R_FINISH_30LEVEL_1D);
}

}  // namespace LevelAnalytics
