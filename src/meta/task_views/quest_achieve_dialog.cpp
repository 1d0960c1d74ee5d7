/*
 * Runs the dialog with the quest, achievement and activity tabs, and answers what can be claimed
 * without needing the dialog to be open. A tab button goes through ShowTab(), which switches the
 * panels and tips and logs the click; the handler then logs the claimable tasks of that tab. A
 * claim event holds the tabs and two scroll views still for a moment and refreshes the tips. The
 * static part also deals the daily quests, steered by questRefreshCount, which RefreshQuests()
 * raises after dealing.
 */
#include "meta/task_views/quest_achieve_dialog.h"

#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "meta/achievements/achievement_limit_mngr.h"
#include "meta/achievements/achievement_mngr.h"
#include "meta/quests/daily_task_mngr.h"
#include "meta/quests/quest_refresh_helper.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/analytics/analytics_util.h"
#include "ui/widgets/graphic_switcher.h"

using namespace engine;
using namespace Achievement;
using namespace DailyTask;

namespace {

constexpr float kClaimLockSeconds = 1.5f;

std::vector<DailyTaskItem*> ClaimableQuests() {
  return DailyTaskMngr::instance().GetAllCanClaimAchieveTasks();
}

std::vector<AchievementItem*> ClaimableAchievements() {
  return AchievementMngr::instance().GetAllCanClaimAchieveTasks();
}

std::vector<AchievementLimitItem*> Activities() {
  std::vector<AchievementLimitItem*> activities;
  AchievementLimitMngr::instance().GetAllAchievementLimit(activities);
  return activities;
}

// An empty list still logs one event, labelled "none", so a tab shown with nothing to claim can be
// told from one that was not shown.
template <class Task>
void LogEach(std::string_view action, const std::vector<Task*>& tasks) {
  for (const Task* task : tasks) QuestAchieveDialog::Log(action, task->id);
  if (tasks.empty()) QuestAchieveDialog::Log(action, "none");
}

// The views returned point at literals, so they do not depend on the scene's name living on. A
// scene that is neither of the two gives an empty text.
std::string_view Place() {
  const std::string& scene = Scenes::Get().activeName();
  return scene == Const::Scene::LOADING ? "home" : scene == Const::Scene::GAME ? "game" : "";
}

}  // namespace

bool QuestAchieveDialog::HasFinishedQuest() { return !ClaimableQuests().empty(); }
bool QuestAchieveDialog::HasFinishedAchieve() { return !ClaimableAchievements().empty(); }

bool QuestAchieveDialog::HasFinishedLimitAchieve() {
  return std::ranges::any_of(Activities(), &AchievementLimitItem::CanClaimNow);
}

bool QuestAchieveDialog::HasFinishedQuestOrAchieve() {
  return HasFinishedQuest() || HasFinishedAchieve() || HasFinishedLimitAchieve();
}

int QuestAchieveDialog::CanClaimQuestAndAchieveCount() {
  return static_cast<int>(ClaimableQuests().size() + ClaimableAchievements().size()) +
         AchievementLimitMngr::instance().GetCanClaimAchievementLimitCnt();
}

// Only gems, hints and sticks are summed; a quest with another reward type adds nothing.
Rewards QuestAchieveDialog::GetQuestCanClaimRewards() {
  Rewards sum = Rewards::None;
  for (const DailyTaskItem* quest : ClaimableQuests()) {
    if (quest->rewardType == GameTaskRewardType::Gem) sum.gem += quest->rewardCnt;
    if (quest->rewardType == GameTaskRewardType::Hint) sum.hint += quest->rewardCnt;
    if (quest->rewardType == GameTaskRewardType::Stick) sum.stick += quest->rewardCnt;
  }
  return sum;
}

void QuestAchieveDialog::RefreshQuests() {
  auto& manager = DailyTaskMngr::instance();
  // Taken before the count is raised below. On the first run it is 0, so Refresh() is skipped and
  // the groups are loaded with the new user flag.
  const bool isNewUser = PlayerData::commonInfo().questRefreshCount() == 0;
  if (!isNewUser) manager.Refresh();
  for (int group = 0; group < DailyTaskMngr::TASKGROUPCNT; ++group) manager.LoadDailyTask(group, isNewUser);
  PlayerData::commonInfo().questRefreshCount += 1;
}

// Passes the same new user flag as RefreshQuests(), but sees the count after it was raised. The
// first deal tests 0 there and 1 here, and both give true; after the second the count is 2 and
// both give false. A change to one test needs the same change to the other.
DailyTaskItem* QuestAchieveDialog::QuestOfGroup(int group) {
  return DailyTaskMngr::instance().LoadDailyTask(group, PlayerData::commonInfo().questRefreshCount() == 1);
}

void QuestAchieveDialog::Log(std::string_view action, std::string_view label) {
  AnalyticsUtil::LogEvent("dlg_quest_achievement", action, label);
}

void QuestAchieveDialog::OnButtonDailyQuestDown() {
  if (ShowTab(*dailyQuestPanel, "click_daily_quest")) SendQuestCanClaimEvents();
}

void QuestAchieveDialog::OnButtonAchieveDown() {
  if (ShowTab(*achievePanel, "click_achievement")) SendAchieveCanClaimEvents();
}

void QuestAchieveDialog::OnButtonLimitAchieveDown() {
  if (ShowTab(*limitAchievePanel, "click_achievement_limited")) SendLimitAchieveCanClaimEvent();
}

// The open tab shows no tip, since its own cards tell what can be claimed.
void QuestAchieveDialog::UpdateTipPoints() {
  questTip->SetActive(!dailyQuestPanel->activeSelf() && HasFinishedQuest());
  achieveTip->SetActive(!achievePanel->activeSelf() && HasFinishedAchieve());
  limitAchieveTip->SetActive(!limitAchievePanel->activeSelf() && HasFinishedLimitAchieve());
}

void QuestAchieveDialog::OnRewardClaim() {
  DisableForSecond(kClaimLockSeconds);
  UpdateTipPoints();
}

void QuestAchieveDialog::DisableForSecond(float second) {
  // Drops the timer of an earlier claim. With claims at 0 and 1 second the tabs are free again at
  // 2.5; without this the first timer would free them at 1.5.
  _lock.Stop();
  SetSwitchable(false);
  _lock = Invoke(second, {this, [this] { SetSwitchable(true); }});
}

void QuestAchieveDialog::SendQuestCanClaimEvents() {
  // Called for its effect and not its result: a group without a quest is dealt one now, so that
  // the list logged below takes in every group.
  for (int group = 0; group < DailyTaskMngr::TASKGROUPCNT; ++group) QuestOfGroup(group);
  LogEach("show_daily_quest", ClaimableQuests());
}

void QuestAchieveDialog::SendAchieveCanClaimEvents() { LogEach("show_achievement", ClaimableAchievements()); }

void QuestAchieveDialog::SendLimitAchieveCanClaimEvent() {
  auto activities = Activities();
  // The manager's list is not limited to what can be claimed, so the rest is removed before
  // logging. If nothing remains, LogEach() logs "none".
  std::erase_if(activities, [](const AchievementLimitItem* activity) { return !activity->IsCanClaim(); });
  LogEach("show_achievement_limited", activities);
}

void QuestAchieveDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("toggleDailyQuest", toggleDailyQuest)("toggleAchieve", toggleAchieve)("toggleLimitAchieve",
                                                                               toggleLimitAchieve);
  fields("dailyQuestPanel", dailyQuestPanel)("achievePanel", achievePanel)("limitAchievePanel",
                                                                           limitAchievePanel);
  fields("achieveView", achieveView)("limitAchieveView", limitAchieveView);
  fields("questTip", questTip)("achieveTip", achieveTip)("limitAchieveTip", limitAchieveTip);
  fields.Action("OnButtonDailyQuestDown", this, &QuestAchieveDialog::OnButtonDailyQuestDown);
  fields.Action("OnButtonAchieveDown", this, &QuestAchieveDialog::OnButtonAchieveDown);
  fields.Action("OnButtonLimitAchieveDown", this, &QuestAchieveDialog::OnButtonLimitAchieveDown);
}

void QuestAchieveDialog::Awake() {
  BaseDialog::Awake();
  instance = this;
  auto& events = BaseFramework::EventManager::instance();
  events.RegistEvent<EventQuestAchieveClaim>(this, &QuestAchieveDialog::OnRewardClaim);
  events.RegistEvent<EventQuestAchieveMessage>(this, &QuestAchieveDialog::OnQuestAchieveMessage);
}

void QuestAchieveDialog::Start() {
  // Goes through the button's handler, so that opening the dialog also logs a tab click and the
  // claimable quests, ahead of show_from.
  OnButtonDailyQuestDown();
  Log("show_from", Place());
  OnClose([](Dialog&) {
    QuestRefreshHelper::CheckRefreshQuests();
    Log("close", Place());
  });
}

// The panel is matched by address, so it must be one of the three panel members; with another
// object all three tabs would be switched off.
bool QuestAchieveDialog::ShowTab(const Object& panel, std::string_view action) {
  // Refuses while a claim holds the tabs. The handlers use the result to skip logging tasks that
  // were not shown.
  if (!switchable) return false;
  for (const auto& [content, toggle] :
       {std::pair(dailyQuestPanel, toggleDailyQuest), std::pair(achievePanel, toggleAchieve),
        std::pair(limitAchievePanel, toggleLimitAchieve)}) {
    content->SetActive(content == &panel);
    toggle->Switch(content == &panel);
  }
  // Has to follow the loop, since the tips depend on which panel is active.
  UpdateTipPoints();
  Log(action, "null");
  return true;
}

// Keeps the flag and the two scroll views in step; ShowTab() tests the flag, while the lists are
// held by disabling their views.
void QuestAchieveDialog::SetSwitchable(bool on) {
  switchable = on;
  achieveView->set_enabled(on);
  limitAchieveView->set_enabled(on);
}
