#pragma once

#include <string_view>

#include "core/rewards/reward_bean.h"
#include "ui/dialogs/base_dialog.h"

class GraphicSwitcher;
namespace DailyTask {
class DailyTaskItem;
}
namespace engine {
class ScrollView;
}

/// The dialog with the three tabs: today's quests, the achievements and the limited activities.
class QuestAchieveDialog : public BaseDialog {
 public:
  static constexpr std::string_view kName = "QuestAchieve";
  static inline engine::Ref<QuestAchieveDialog> instance;

  engine::Ref<GraphicSwitcher> toggleDailyQuest, toggleAchieve, toggleLimitAchieve;
  engine::Ref<engine::Object> dailyQuestPanel, achievePanel, limitAchievePanel;
  engine::Ref<engine::ScrollView> achieveView, limitAchieveView;
  engine::Ref<engine::Object> questTip, achieveTip, limitAchieveTip;

  /// Whether something can be claimed.
  static bool HasFinishedQuest();
  static bool HasFinishedAchieve();
  static bool HasFinishedLimitAchieve();
  static bool HasFinishedQuestOrAchieve();
  static int CanClaimQuestAndAchieveCount();
  static Rewards GetQuestCanClaimRewards();

  /// Deals a new quest day's three.
  static void RefreshQuests();
  /// Today's quest of a group, dealt now if it has none.
  static DailyTask::DailyTaskItem* QuestOfGroup(int group);
  static void Log(std::string_view action, std::string_view label);

  void OnButtonDailyQuestDown();
  void OnButtonAchieveDown();
  void OnButtonLimitAchieveDown();
  void UpdateTipPoints();
  void OnQuestAchieveMessage() { UpdateTipPoints(); }
  void OnRewardClaim();
  /// Holds the tabs and the lists still, as a reward flies.
  void DisableForSecond(float second);

  static void SendQuestCanClaimEvents();
  static void SendAchieveCanClaimEvents();
  static void SendLimitAchieveCanClaimEvent();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;

  /// False while the tabs are held still.
  bool ShowTab(const engine::Object& panel, std::string_view action);
  void SetSwitchable(bool on);

  bool switchable = true;
  engine::RoutineHandle _lock;
};
