/*
 * Registers the quest and achievement views, from messages and dialogs to panels and cards, with
 * the engine's component registry in one call.
 */
#include "meta/task_views/components.h"

#include "engine/scene/component_registry.h"
#include "meta/task_views/achieve_button.h"
#include "meta/task_views/achieve_panels.h"
#include "meta/task_views/quest_achieve_dialog.h"
#include "meta/task_views/quest_panel.h"
#include "meta/task_views/quest_rewards_dialog.h"
#include "meta/task_views/task_messages.h"
#include "meta/tasks/quest_achieve_messager.h"

void RegisterTaskComponents() {
  using engine::ComponentRegistry::Add;
  Add<QuestAchieveMessager, QuestMessage, AchieveMessage>();
  Add<AchieveButton, AchieveGuideDialog, QuestAchieveDialog, QuestRewardsDialog>();
  // CardListPanel is abstract, so its two subclasses are listed instead.
  Add<QuestPanel, QuestItem, AchievePanel, AchieveItem, LimitAchievePanel, LimitAchieveItem>();
}
