/*
 * Picks an entry by subtracting weights from a drawn number until it is used up; the named draws
 * only choose the table.
 */
#include "core/rewards/reward_bean_util.h"

#include "core/const/reward_tables.h"
#include "engine/base/random.h"

namespace RewardBeanUtil {

RewardPtr RandomReward(const RewardTable& beans) {
  int total = 0;
  for (const RewardPtr& bean : beans) total += bean->probability();
  int drawn = engine::Random::Range(0, total + 1);
  for (const RewardPtr& bean : beans) {
    // With weights 1 and 3 the number is 0 to 4: 0 and 1 give the first entry, 2 to 4 the second.
    drawn -= bean->probability();
    if (drawn <= 0) return bean;
  }
  return nullptr;
}

RewardPtr LevelPassRandomReward() { return RandomReward(Const::Value::LEVEL_PASS_SPIN_REWARD); }
RewardPtr LevelPassRandomReward_B() { return RandomReward(Const::Value::LEVEL_PASS_SPIN_REWARD_B); }
RewardPtr GetDailyRandomReward() { return RandomReward(Const::Value::DAILY_REWARD); }

RewardPtr GameRandomReward(bool canShowVideo) {
  // A copy, so that the erasing leaves the shared table whole; the prizes themselves are shared.
  RewardTable table = Const::Value::GAME_SPIN_REWARD;
  if (!canShowVideo) {
    std::erase_if(table, [](const RewardPtr& bean) {
      return bean->type() == RewardType::HintVideo || bean->type() == RewardType::StickVideo;
    });
  }
  return RandomReward(table);
}

}  // namespace RewardBeanUtil
