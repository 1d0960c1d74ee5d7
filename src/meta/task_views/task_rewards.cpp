#include "meta/task_views/task_rewards.h"

#include "core/records/player_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/widgets/fly.h"

namespace TaskRewards {
namespace {

using namespace engine;

constexpr float kJumpHeight = 2;
constexpr float kFlightSeconds = 1.5f;
constexpr float kTrailDelay = 0.1f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

AbsProps* PropsOf(GameTaskRewardType rewardType) {
  if (rewardType == GameTaskRewardType::Hint) return &PlayerData::proposInfo().hint;
  return rewardType == GameTaskRewardType::Stick ? &PlayerData::proposInfo().stick : nullptr;
}

Object* ButtonOf(GameTaskRewardType) { return nullptr; }

void FlyRewardTo(const Object& source, const Object& trail, Vec2 target, Callback<> onComplete) {
  Ref<Object> copy;
  const Sequence flight =
      FlyMoveHelper::FlyACopyToTarget(source, copy, target, kJumpHeight, kFlightSeconds, std::move(onComplete));
  Object& sparks = Instantiate(trail, copy.get());
  sparks.SetActive(false);
  flight.InsertCallback(kTrailDelay, {&sparks, [&sparks] { sparks.SetActive(true); }})
      .Insert(kFlightSeconds - kFadeSeconds, tween::Fade(*copy->GetComponent<Image>(), 0, kFadeSeconds));
}

}  // namespace TaskRewards
