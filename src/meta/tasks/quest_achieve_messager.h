#pragma once

#include "engine/base/signal.h"
#include "meta/tasks/game_task_type.h"

/// The hub through which every countable fact reaches the quests and achievements.
class QuestAchieveMessager {
 public:
  /// `SendEvent(GameTasks::kCoinsSpent, 120)`.
  static void SendEvent(GameTaskType type, int val = 1) { onEvent(type, val); }

  /// Those who count, in the order they registered.
  static inline engine::Signal<GameTaskType, int> onEvent;
};
