/*
 * Turns a game event into task progress, analytics and toasts. SendEvent lets the three managers
 * handle the event, then announces the ids they report as newly finished, and tells listeners
 * last. With a live Instance an announcement can also queue a toast, a copy that is filled at once
 * and shown later by Update. Without one the analytics still go out.
 */
#include "meta/tasks/quest_achieve_messager.h"

#include <fmt/format.h>

#include "core/const/screens.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "meta/achievements/achievement_limit_mngr.h"
#include "meta/achievements/achievement_mngr.h"
#include "meta/quests/daily_task_mngr.h"
#include "meta/task_views/task_messages.h"
#include "services/analytics/analytics_util.h"

using namespace engine;
using namespace Achievement;
using AnalyticsUtil::LogEvent;
using DailyTask::DailyTaskMngr;

namespace {

void LogShown(GameTaskType cause, const std::string& label) {
  const bool atHome = Scenes::Get().activeName() == Const::Scene::LOADING;
  // A level event logs "levelpass" on every screen; for others the active scene decides, so a hint
  // used outside the loading scene logs "game".
  LogEvent("scr_quest_achievement", "show_from",
           cause.mainType == GameTaskMainType::Level ? "levelpass"
           : atHome                                  ? "home"
                                                     : "game");
  LogEvent("scr_quest_achievement", "show", label);
}

void AnnounceQuests(GameTaskType cause, QuestAchieveMessager* toasts) {
  auto& manager = DailyTaskMngr::instance();
  // Passing true empties the manager's list, so an id is not announced again by the next event,
  // even when no toast could be shown.
  for (const std::string& id : manager.GetNewestAchieveTasks(true)) {
    // The manager must still know each id on its list, as the result is dereferenced.
    if (toasts) toasts->ShowQuestMessage(*manager.GetDailyTaskItemById(id));
    LogShown(cause, "daily_quest_" + id);
    LogEvent("act_daily_quest", "finish_quest", id);
  }
}

void AnnounceAchievements(GameTaskType cause, QuestAchieveMessager* toasts) {
  auto& manager = AchievementMngr::instance();
  for (const std::string& id : manager.GetNewestAchieveTasks(true)) {
    const AchievementItem& achievement = *manager.GetAchievementItemById(id);
    if (toasts) toasts->ShowAchieveMessage(achievement);
    LogShown(cause, "achievement_" + id);
    LogEvent("act_achievement", "finish_achievement",
             fmt::format("{}_{}", id, achievement.GetCurrentLevel()));
  }
}

void AnnounceLimitedSteps(GameTaskType cause, QuestAchieveMessager* toasts) {
  auto& manager = AchievementLimitMngr::instance();
  for (const std::string& id : manager.GetNewestAchieveTasks(true)) {
    const AchievementLimitSubTask* step = manager.GetAchievementItemBySubTaskId(id);
    const AchievementLimitItem& activity = *manager.GetAchievementItemById(step->parentId);
    // The toast displays the activity's step on show, so any other step that has finished is
    // logged without one.
    if (toasts && activity.GetSubTaskByIndex(activity.stepOnShow()) == step)
      toasts->ShowLimitMessage(activity);
    LogShown(cause, "achievement_limited_" + id);
    LogEvent("act_achievement_limited", "finish_achievement_limited",
             fmt::format("{}_{}", id, activity.GetCurrentLevel()));
  }
}

}  // namespace

void QuestAchieveMessager::SendEvent(GameTaskType type, int val) {
  DailyTaskMngr::instance().OnDailyTaskEvent(type, {val});
  AchievementMngr::instance().OnAchievementTaskEvent(type, {val});
  AchievementLimitMngr::instance().OnAchievementLimitTaskEvent(type, {val});
  AnnounceQuests(type, Instance.get());
  AnnounceAchievements(type, Instance.get());
  AnnounceLimitedSteps(type, Instance.get());
  // Comes last, so listeners run after the managers have handled the event and their new ids have
  // been taken.
  BaseFramework::EventManager::instance().DispatchEvent(EventQuestAchieveMessage());
}

void QuestAchieveMessager::ShowQuestMessage(const DailyTask::DailyTaskItem& quest) {
  Enqueue(*questMessage).Init(quest);
}

void QuestAchieveMessager::ShowAchieveMessage(const AchievementItem& achievement) {
  Enqueue(*achieveMessage).InitNormalAchieve(achievement);
}

void QuestAchieveMessager::ShowLimitMessage(const AchievementLimitItem& activity) {
  Enqueue(*achieveMessage).InitLimitAchieve(activity);
}

void QuestAchieveMessager::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("questMessage", questMessage)("achieveMessage", achieveMessage)("duration", duration);
}

void QuestAchieveMessager::Awake() {
  // The first object stays across scene changes; a later one destroys itself and leaves Instance
  // alone.
  if (Instance) return object().Destroy();
  Instance = this;
  object().DontDestroyOnLoad();
}

void QuestAchieveMessager::Update() {
  // With a duration of 2, a toast shown at 10 s holds back the next until the first frame after 12
  // s.
  if (messages.empty() || Time::time() - lastMsgShowTime <= duration) return;
  Message& toast = *messages.front();
  // The queue lets go of the toast here; from then on the completion callback is what destroys its
  // object.
  messages.pop_front();
  toast.Show(duration, {&toast, [&toast] { toast.object().Destroy(); }});
  lastMsgShowTime = Time::time();
}

// Places the copy under the original's parent and returns its full type, so that the caller can
// run the matching Init before Update takes the toast.
template <class Toast>
Toast& QuestAchieveMessager::Enqueue(const Toast& original) {
  Toast& toast = Instantiate(original, original.object().parent());
  messages.emplace_back(&toast);
  return toast;
}
