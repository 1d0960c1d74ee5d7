/*
 * Decides the lucky spin's prize by finding a random seed that yields a Recharge reward and
 * planting it before each frame until the prize is drawn.
 */
#include "scenarios/runner/lucky_spin.h"

#include "core/rewards/reward_bean_util.h"
#include "core/status_manager.h"
#include "engine/base/random.h"

namespace {

constexpr double kPatience = 5;

bool DrawsPack(std::uint64_t seed, bool canShowVideo) {
  engine::Random::Seed(seed);
  return RewardBeanUtil::GameRandomReward(canShowVideo)->type() == RewardType::Recharge;
}

}  // namespace

void StopSpinOnPack(playtest::Session& session) {
  const auto hasDrawn = [] { return StatusManager::instance().isGameSpinShowed; };
  if (hasDrawn()) throw playtest::Failure("the spin has drawn its prize already");
  // The seed must give the pack whether or not a video can be shown.
  std::uint64_t seed = 0;
  while (!DrawsPack(seed, true) || !DrawsPack(seed, false)) ++seed;
  for (const double end = session.time() + kPatience; !hasDrawn(); session.Step()) {
    if (session.time() > end) throw playtest::Failure("no spin is opening");
    engine::Random::Seed(seed);
  }
}
