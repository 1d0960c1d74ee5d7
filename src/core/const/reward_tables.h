#pragma once

#include <array>

#include "core/rewards/reward_bean.h"
#include "meta/bonus/bonus.h"

/// The tables that prizes are drawn from.
namespace Const::Value {

/// The level-complete spin, in its two variants.
extern const RewardTable LEVEL_PASS_SPIN_REWARD, LEVEL_PASS_SPIN_REWARD_B;
/// The lucky spin inside a level.
extern const RewardTable GAME_SPIN_REWARD;
/// The daily gift.
extern const RewardTable DAILY_REWARD;
/// The four choices of each day of the login bonus.
extern const std::array<std::array<Bonus, 4>, 7> DAILY_BONUS;

}  // namespace Const::Value
