#pragma once

#include "meta/achievements/achievement_item.h"
#include "meta/achievements/achievement_limit_item.h"
#include "meta/task_views/task_card.h"

namespace engine {
class RigGraphic;
}

/// A card that shows one level or step at a time, and a title in their place once there is none left.
class TieredCard : public TaskCard {
 public:
  engine::Ref<engine::Text> textCompleteName, textCompleteDescription;
  engine::Ref<engine::Object> graphicUncomplete, graphicComplete;
  engine::Ref<engine::RigGraphic> animator;

  void PlayUpgradeAnimation();
  void Describe(engine::Fields& fields) override;
  void Validate() const override;

 protected:
  struct Goal {
    std::string description;
    int count, need;
    GameTaskRewardType rewardType;
    int reward;
    bool claimable;
  };

  /// With `playUpgrade` the emblem changes at the height of the animation, and the bar glides.
  void ShowTier(std::string icon, int tier, bool playUpgrade);
  void ShowGoal(const Goal& goal, bool playUpgrade);
  void ShowComplete(std::string_view name, std::string_view description);
};

class AchieveItem : public TieredCard {
 public:
  void Init(Achievement::AchievementItem& achieve, bool playUpgrade);
  void ClaimReward() override;
  void SetRewardGraphicStatus(const Achievement::AchievementItem& achieve) {
    ShowClaimable(achieve.IsCanClaim());
  }

 private:
  Achievement::AchievementItem* curAchieveItem = nullptr;
};

class LimitAchieveItem : public TieredCard {
 public:
  /// The card of an activity without steps hides.
  void Init(Achievement::AchievementLimitItem& limitAchieve, bool playUpgrade);
  void ClaimReward() override;
  void SetRewardGraphicStatus(const Achievement::AchievementLimitSubTask& subTask) {
    ShowClaimable(subTask.IsCanClaim());
  }

  static int GetCurrentLevel(const Achievement::AchievementLimitItem& limitAchieve) {
    return limitAchieve.stepOnShow();
  }
  /// The step before the first unfinished one, the very first step aside.
  static int GetLastFinishLevel(const Achievement::AchievementLimitItem& limitAchieve);

 private:
  Achievement::AchievementLimitItem* curAchieveItem = nullptr;
};
