/*
 * Declares the toasts that QuestAchieveMessager copies, fills through an Init method and shows
 * later, with one class serving both normal and limited achievements.
 */
#pragma once

#include "meta/task_views/task_face.h"
#include "ui/messages/message.h"

class MoveView;
namespace Achievement {
class AchievementItem;
class AchievementLimitItem;
}  // namespace Achievement

/// A toast that slides in to say that a task is finished.
class TaskMessage : public Message, public TaskFace {
 public:
  engine::Ref<engine::Object> graphicComplete;
  engine::Ref<MoveView> moveView;

  // `onComplete` is handed on to the closing move, so the owner can destroy the toast there.
  void Show(float duration, engine::Callback<> onComplete) override;
  void Describe(engine::Fields& fields) override;
};

class QuestMessage : public TaskMessage {
 public:
  void Init(const DailyTask::DailyTaskItem& task);
};

class AchieveMessage : public TaskMessage {
 public:
  void InitNormalAchieve(const Achievement::AchievementItem& achieve);
  void InitLimitAchieve(const Achievement::AchievementLimitItem& limitAchieve);
};
