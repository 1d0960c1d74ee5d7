#pragma once

#include "meta/task_views/task_card.h"

/// The card of one daily quest.
class QuestItem : public TaskCard {
 public:
  engine::Ref<engine::Object> graphicClaimDone;
  engine::Ref<engine::Object> trailTemplate;

  /// Without a quest the card hides.
  void Init(DailyTask::DailyTaskItem* taskItem);
  void ClaimReward() override;
  void SetRewardGraphicStatus(const DailyTask::DailyTaskItem& taskItem);

  void Describe(engine::Fields& fields) override;

 private:
  void PayProps(GameTaskRewardType rewardType, int count) const;

  DailyTask::DailyTaskItem* curTaskItem = nullptr;
};

/// The tab of today's quests: a card for each group, with the claimed ones last.
class QuestPanel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<QuestItem>> questItems;

  void Init();
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override { Init(); }
};
