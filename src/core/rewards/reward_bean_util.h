#pragma once

#include "core/rewards/reward_bean.h"

/// Draws prizes by weight.
namespace RewardBeanUtil {

/// Null for an empty table. The draw includes the total, so the first entry has one chance more than its
/// weight; the tables are tuned to that.
RewardPtr RandomReward(const RewardTable& beans);

RewardPtr LevelPassRandomReward();
RewardPtr LevelPassRandomReward_B();
RewardPtr GetDailyRandomReward();
/// The prize of the lucky spin inside a level: never one that needs a video, unless one can be shown.
RewardPtr GameRandomReward(bool canShowVideo);

}  // namespace RewardBeanUtil
