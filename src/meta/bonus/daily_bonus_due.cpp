/*
 * Combines a stored flag with story progress to tell whether the bonus is due; the screen that
 * opens the dialog must call MarkDailyBonusShown, as the dialog itself does not clear the flag.
 */
#include "meta/bonus/daily_bonus_due.h"

#include "core/const/analytics.h"
#include "core/records/player_data.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;

bool IsDailyBonusDue() {
  constexpr int kFirstStory = 2;
  return PlayerData::timeInfo().isShouldShowDailyReward() &&
         PlayerData::storyInfo().unlockStoryIndex() >= kFirstStory;
}

void MarkDailyBonusShown(std::string_view from) {
  PlayerData::timeInfo().isShouldShowDailyReward = false;
  AnalyticsUtil::LogEvent(DLG_DAILY_REWARD::NAME, COMMON::SHOW_FROM, from);
}
