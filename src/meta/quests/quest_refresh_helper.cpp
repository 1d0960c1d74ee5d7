/*
 * Decides whether the quest day has turned and, if so, settles the old quests before new ones are
 * dealt. CheckRefreshQuests gathers and logs the unclaimed rewards, refreshes, stores the time and
 * then logs the new quests; that order keeps each log on the right set.
 */
#include "meta/quests/quest_refresh_helper.h"

#include "core/records/player_data.h"
#include "engine/time/calendar.h"
#include "framework/event_manager.h"
#include "framework/time/date_util.h"
#include "meta/quests/daily_task_mngr.h"
#include "meta/task_views/quest_achieve_dialog.h"
#include "meta/task_views/quest_rewards_dialog.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/analytics/analytics_util.h"

namespace QuestRefreshHelper {
namespace {

using namespace engine;
using namespace DailyTask;

constexpr int kTurnoverHour = 12;

}  // namespace

bool IsCanRefreshQuests() {
  // Both times move back 12 hours, so that noon falls on midnight. A refresh on Monday at 13:00
  // counts as Monday 01:00. Tuesday 11:59 is then still Monday 23:59, while Tuesday 12:00 becomes
  // Tuesday 00:00 and allows a refresh.
  return !BaseFramework::DateUtil::IsToday(
      PlayerData::timeInfo().lastQuestRefreshTime().AddHours(-kTurnoverHour),
      Calendar::Now().AddHours(-kTurnoverHour));
}

bool CheckRefreshQuests(Callback<> onDialogClose) {
  if (!IsCanRefreshQuests()) return false;
  const Rewards unclaimed = QuestAchieveDialog::GetQuestCanClaimRewards();
  if (unclaimed.HasReward()) {
    LogEventQuestReceive(DailyTaskMngr::instance().GetAllCanClaimAchieveTasks());
    // The callback is handed on only here. When the function returns false it is dropped, and the
    // caller must carry on by itself.
    QuestRewardsDialog::Offer(unclaimed, std::move(onDialogClose));
  }
  QuestAchieveDialog::RefreshQuests();
  PlayerData::timeInfo().lastQuestRefreshTime = Calendar::Now();
  LogEventRefreshQuest();
  // The dot that announced the old quests' rewards goes with them.
  BaseFramework::EventManager::instance().DispatchEvent(EventQuestAchieveMessage());
  return unclaimed.HasReward();
}

void LogEventQuestReceive(const std::vector<DailyTaskItem*>& quests) {
  for (const DailyTaskItem* quest : quests) AnalyticsUtil::LogEvent("dlg_quest_receive", "show", quest->id);
}

void LogEventRefreshQuest() {
  for (int group = 0; group < DailyTaskMngr::TASKGROUPCNT; ++group) {
    if (const DailyTaskItem* quest = DailyTaskMngr::instance().GetLoadedDailyTaskItemByTaskGroup(group)) {
      AnalyticsUtil::LogEvent("act_daily_quest", "start_quest", quest->id);
    } else {
      GameTaskTypeHelpper::OutputDebugString("Query DailyTaskItem before Load !");
    }
  }
}

}  // namespace QuestRefreshHelper
