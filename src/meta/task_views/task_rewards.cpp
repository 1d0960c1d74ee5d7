/*
 * Finds where a hint or a stick is counted and where it goes on screen, and animates its picture
 * on the way. TargetOf tries the home screen first and then the level's button through ButtonOf,
 * and its result can serve as the target of FlyRewardTo. Nothing is paid here: the caller adds to
 * the counter from PropsOf itself.
 */
#include "meta/task_views/task_rewards.h"

#include "core/home/loading_controller.h"
#include "core/records/player_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "level/props/hint_button.h"
#include "level/props/stick_button.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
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

Object* ButtonOf(GameTaskRewardType rewardType) {
  const GameController* level = GameController::GetInstance();
  if (!level) return nullptr;
  const Component* button = level->menuFitPanel->hintButton();
  // Every type but Stick gets the hint button, coins included, so the caller has to tell coins
  // apart first.
  if (rewardType == GameTaskRewardType::Stick) button = level->menuFitPanel->stickButton();
  return button ? &button->object() : nullptr;
}

Vec2 TargetOf(GameTaskRewardType rewardType) {
  const LoadingController* home = LoadingController::GetInstance();
  const Object* target = home ? home->lvContentGo.get() : ButtonOf(rewardType);
  // With no target on either screen the flight goes to the world origin.
  return target ? target->worldBounds().center() : Vec2(0);
}

void FlyRewardTo(const Object& source, const Object& trail, Vec2 target, Callback<> onComplete) {
  Ref<Object> copy;
  // Fills `copy`, so it has to come before the trail is attached to it.
  const Sequence flight = FlyMoveHelper::FlyACopyToTarget(source, copy, target, kJumpHeight, kFlightSeconds,
                                                          std::move(onComplete));
  Object& sparks = Instantiate(trail, copy.get());
  sparks.SetActive(false);
  // The trail appears after 0.1 s, and the fade runs from 1.3 s to the end of the flight at 1.5 s.
  flight.InsertCallback(kTrailDelay, {&sparks, [&sparks] { sparks.SetActive(true); }})
      .Insert(kFlightSeconds - kFadeSeconds, tween::Fade(*copy->GetComponent<Image>(), 0, kFadeSeconds));
}

}  // namespace TaskRewards
