#pragma once

#include <deque>

#include "engine/scene/behaviour.h"
#include "framework/event_manager.h"
#include "meta/tasks/game_task_type.h"

class AchieveMessage;
class Message;
class QuestMessage;
namespace Achievement {
class AchievementItem;
class AchievementLimitItem;
}  // namespace Achievement
namespace DailyTask {
class DailyTaskItem;
}

/// Something countable has happened, whether or not it finished a task.
struct EventQuestAchieveMessage : BaseFramework::BaseEvent {};
/// A task's reward has been claimed.
struct EventQuestAchieveClaim : BaseFramework::BaseEvent {};

/// The hub through which every countable fact reaches the quests and achievements. Its one object, which
/// outlives scenes, shows a toast for each task that is finished, one after another.
class QuestAchieveMessager : public engine::Behaviour {
 public:
  static inline engine::Ref<QuestAchieveMessager> Instance;

  engine::Ref<QuestMessage> questMessage;
  engine::Ref<AchieveMessage> achieveMessage;
  /// How long a toast stays, and the least time between two.
  float duration = 2;

  /// `SendEvent(GameTasks::kCoinsSpent, 120)`.
  static void SendEvent(GameTaskType type, int val = 1);

  void ShowQuestMessage(const DailyTask::DailyTaskItem& quest);
  void ShowAchieveMessage(const Achievement::AchievementItem& achievement);
  void ShowLimitMessage(const Achievement::AchievementLimitItem& activity);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;

  template <class Toast>
  Toast& Enqueue(const Toast& original);

  std::deque<engine::Ref<Message>> messages;
  double lastMsgShowTime = 0;
};
