#pragma once

#include "engine/scene/behaviour.h"
#include "meta/task_views/task_face.h"

class AbsProps;

/// A row of the quest and achievement dialog: a task, its reward and the button that claims it.
class TaskCard : public engine::Behaviour, public TaskFace {
 public:
  engine::Ref<engine::Text> textRewardValue;
  engine::Ref<engine::Object> graphicRewardGem, graphicRewardHint, graphicRewardStick;
  engine::Ref<engine::Object> graphicClaimEnable, graphicClaimDisable;

  void OnButtonClaimDown() { ClaimReward(); }
  /// Does nothing unless there is something to claim.
  virtual void ClaimReward() = 0;
  void SetRewardGraphicType(GameTaskRewardType rewardType);

  void Describe(engine::Fields& fields) override;

 protected:
  /// Null for coins.
  static AbsProps* PropsOf(GameTaskRewardType rewardType);
  void ShowReward(GameTaskRewardType rewardType, int count);
  void ShowClaimable(bool claimable);
  /// Coins fly to the bar with `reason`; props are added at once.
  void Pay(GameTaskRewardType rewardType, int count, std::string reason) const;
  static void AnnounceClaim();
};
