/*
 * Changes the coin balance and reports the change to analytics, and spending to the quests as
 * well.
 */
#include "core/records/coin_info.h"

#include "core/const/analytics.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/analytics/analytics_util.h"

bool CoinInfo::CostCoins(int value, std::string_view from) {
  // Checked before anything is reported, so a refused purchase leaves no trace in quests or
  // analytics.
  if (coin() < value) return false;
  QuestAchieveMessager::SendEvent(GameTasks::kCoinsSpent, value);
  AnalyticsUtil::LogEvent(Const::Analytics::ACT_GEMS_COST::NAME, from, value);
  coin -= value;
  return true;
}

void CoinInfo::GainCoins(int value, std::string_view from) {
  if (value <= 0) return;
  coin += value;
  if (!from.empty()) AnalyticsUtil::LogEvent(Const::Analytics::ACT_GEMS_EARN::NAME, from, value);
}
