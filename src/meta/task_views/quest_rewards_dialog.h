#pragma once

#include "core/rewards/reward_bean.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class GridLayoutGroup;
class Text;
}  // namespace engine

/// Hands over the rewards of the quests that were finished but not claimed when their day ended.
class QuestRewardsDialog : public BaseDialog {
 public:
  engine::Ref<engine::GridLayoutGroup> layout;
  /// Each cell holds its picture as the child "Icon".
  engine::Ref<engine::Object> rewardGem, rewardHint, rewardStick, rewardHintHalfCost, rewardStickHalfCost;
  engine::Ref<engine::Text> textGem, textHint, textStick, textHintHalfTime, textStickHalfTime;
  engine::Ref<engine::Object> trailTemplate;
  float preferSize = 160;

  /// Puts the rewards aside at once, so that they are paid whatever becomes of the dialog, and opens it.
  static void Offer(const Rewards& rewards, engine::Callback<> onClose);

  void Init(const Rewards& rewards);
  void OnButtonClaimDown();
  void Describe(engine::Fields& fields) override;

 private:
  void FitCells();

  Rewards _rewards;
  bool isClaimed = false;
};
