#pragma once

#include "core/rewards/reward_bean.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "level/spin/reel_motion.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

/// A horizontal reel of prizes, on a list view. It turns until the player stops it, and then comes to rest on
/// a prize that was chosen beforehand.
class SpinH : public engine::Behaviour {
 public:
  using FinishAction = engine::Callback<const RewardPtr&, int>;

  /// The seconds of the speeding up, and of the slowing down.
  float duration = 2;
  /// How far it swings past the prize, as a share of the whole row.
  float resilience = 0;
  engine::Ref<engine::Object> effect;
  engine::Ref<engine::Button> stopBtn;
  /// Raised with the prize and its position, a second after the reel has stopped.
  engine::Signal<const RewardPtr&, int> onSpinFinish;

  /// `itemTemplate` has a `SpinItem`; `target` is a position in `rewards`.
  void Init(engine::Object& itemTemplate, RewardTable rewards, int target, FinishAction finish);
  /// Deals `table` in a random order round `prize`, one of its rows, and starts turning in the next frame.
  void Spin(engine::Object& itemTemplate, RewardTable table, const RewardPtr& prize, FinishAction finish);
  void SpeedUp();
  /// Does nothing unless it is turning freely.
  void SpeedDown();

  /// Scroll values, from 0 to 1.
  float GetTargetValue(int index) const { return _strip.ValueOfPrize(index); }
  float GetBarValue() const;
  void SetBarValue(float value);

  void Describe(engine::Fields& fields) override;

 private:
  void OnDisable() override;
  engine::Object* MakeCell(int cell);
  ReelMotion RunToTarget() const;
  engine::Routine Turn(ReelMotion motion);
  void OnStopped();

  engine::Ref<engine::ListView> _listView;
  RewardTable _spinRewards;
  int _target = 0;
  ReelStrip _strip;
  engine::RoutineHandle _turning;
};
