/*
 * Shows the daily quests and pays their rewards. QuestPanel::Init() gives each item the quest of
 * its group, and QuestItem::ClaimReward() claims the quest before paying it. Gems go through
 * Pay(), while other rewards go through PayProps(), which flies a picture to the prop's button.
 */
#include "meta/task_views/quest_panel.h"

#include "core/const/screens.h"
#include "core/rewards/reward_claim.h"
#include "framework/extensions/object_extension.h"
#include "level/props/abs_props.h"
#include "level/props/props_button.h"
#include "meta/task_views/quest_achieve_dialog.h"
#include "services/analytics/analytics_util.h"
#include "ui/messages/message_manager.h"

using namespace engine;
using namespace BaseFramework::ComponentExtension;
using DailyTask::DailyTaskItem;

namespace {

constexpr const char* kReason = "daily_task";

}  // namespace

void QuestItem::Init(DailyTaskItem* taskItem) {
  curTaskItem = taskItem;
  object().SetActive(taskItem != nullptr);
  // The item is hidden and curTaskItem is null by now, so ClaimReward() does nothing for a group
  // without a quest.
  if (!taskItem) return;
  ShowQuest(*taskItem);
  ShowReward(taskItem->rewardType, taskItem->rewardCnt);
  SetRewardGraphicStatus(*taskItem);
}

void QuestItem::ClaimReward() {
  if (!curTaskItem || !curTaskItem->IsCanClaim()) return;
  DailyTaskItem& quest = *curTaskItem;
  quest.Claim();
  SetRewardGraphicStatus(quest);
  MessageManager::instance().ShowTopMessage("One daily quest complete! Keep it up!");
  if (quest.rewardType == GameTaskRewardType::Gem) {
    Pay(quest.rewardType, quest.rewardCnt, kReason);
  } else {
    PayProps(quest.rewardType, quest.rewardCnt);
  }
  AnnounceClaim();
  AnalyticsUtil::LogEvent("act_daily_quest", "click_btn_claim", "id:" + quest.id);
  QuestAchieveDialog::Log("click_claim", "daily_quest_" + quest.id);
}

void QuestItem::SetRewardGraphicStatus(const DailyTaskItem& taskItem) {
  ShowClaimable(taskItem.IsCanClaim());
  // Comes after ShowClaimable() so that it has the last word: a claimed quest shows the done mark
  // without the disabled look.
  if (taskItem.IsClaimed()) graphicClaimDisable->SetActive(false);
  graphicClaimDone->SetActive(taskItem.IsClaimed());
}

void QuestItem::Describe(Fields& fields) {
  TaskCard::Describe(fields);
  fields("graphicClaimDone", graphicClaimDone)("trailTemplate", trailTemplate);
}

// The landing belongs to the button, since the dialog may be closed by then.
void QuestItem::PayProps(GameTaskRewardType rewardType, int count) const {
  AbsProps& props = *PropsOf(rewardType);
  const PropsButton* propsButton = PropsButton::Of(props);
  // Without a button there is nowhere to fly to, so the count is added at once.
  if (!propsButton) return props.AddFreeCount(count, kReason);

  Object* button = &propsButton->object();
  ChangeCanvasSorting(Ref(button), Const::Canvas::Layer::DIALOG, 1);
  // Grant() runs here, as the lambda is made, and only Land() waits for the trail to arrive. The
  // lambda holds the button and the reward, but not this item.
  const auto land = [button, reward = props.freeCache.Grant(count)] {
    ChangeCanvasUnsorting(Ref(button), true);
    reward.Land();
  };
  // Any type but Hint takes the stick picture, so a further prop type would need its own case
  // here.
  const Object& picture = *(rewardType == GameTaskRewardType::Hint ? graphicRewardHint : graphicRewardStick);
  RewardClaim::FlyRewardTo(picture, *trailTemplate, button->worldBounds().center(), {button, land});
}

void QuestPanel::Init() {
  for (int group = 0; group < std::ssize(questItems); ++group) {
    DailyTaskItem* quest = QuestAchieveDialog::QuestOfGroup(group);
    questItems[group]->Init(quest);
    // Claimed quests move behind the others and keep their group order: if items start as 0, 1, 2
    // and quests 0 and 2 are claimed, they end as 1, 0, 2.
    if (quest && quest->IsClaimed()) questItems[group]->object().SetAsLastSibling();
  }
}

void QuestPanel::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("questItems", questItems);
}
