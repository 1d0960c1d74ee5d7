/*
 * Turns a reel that ends on a prize fixed in advance. `Spin` shuffles the table round the prize
 * and calls `Init`, which builds the row and hooks up the stop button; `SpeedUp` then runs `Turn`
 * until `SpeedDown` replaces it with a timed run to the target, and `OnStopped` reports the prize.
 * Both movements write the position through `SetBarValue`, which wraps it into the row.
 */
#include "level/spin/spin_h.h"

#include "core/const/asset_bundle.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/extensions/list_extension.h"
#include "framework/tasks/coroutine_task.h"
#include "level/spin/spin_item.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
using namespace BaseFramework;
using namespace Const::AssetBundle::Name;

namespace {

constexpr int kLapsToTarget = 3;
constexpr float kResultDelay = 1;

}  // namespace

void SpinH::Init(Object& itemTemplate, RewardTable rewards, int target, FinishAction finish) {
  _spinRewards = std::move(rewards);
  _target = target;
  onSpinFinish.Add(std::move(finish));
  stopBtn->onClick.Add(this, &SpinH::SpeedDown);

  _strip = ReelStrip(std::ssize(_spinRewards), itemTemplate.size().x, _listView->spacing, object().size().x);
  _listView->templates = {itemTemplate};
  _listView->Init(_strip.initCount(), this, [this](int cell) { return MakeCell(cell); });
}

void SpinH::Spin(Object& itemTemplate, RewardTable table, const RewardPtr& prize, FinishAction finish) {
  // With 8 prizes the target is position 4. The shuffle comes first, since it would otherwise move
  // the prize away from there.
  const int middle = std::ssize(table) / 2;
  ListExtension::Shuffle(table);
  ListExtension::KeepItemInIndex(table, prize, middle);
  Init(itemTemplate, std::move(table), middle, std::move(finish));
  CoroutineTaskExtension::Delay(this, 0.f, &SpinH::SpeedUp);
}

Object* SpinH::MakeCell(int cell) {
  if (cell < 0 || cell >= _strip.initCount()) return nullptr;
  Object& item = _listView->NewItem();
  // Several cells can show the same prize, so the item is given the prize's position and not the
  // cell's.
  const int prize = _strip.PrizeOfCell(cell);
  item.GetComponent<SpinItem>()->SetReward(*_spinRewards[prize], prize);
  return &item;
}

float SpinH::GetBarValue() const { return _listView->scrollView().normalizedPosition().x; }

void SpinH::SetBarValue(float value) {
  _listView->scrollView().set_horizontalNormalizedPosition(_strip.Wrapped(value));
  _listView->UpdateShown();
}

ReelMotion SpinH::RunToTarget() const {
  // Whole laps leave the picture at the end unchanged and keep the target ahead. A wrapped
  // position is at most one lap past the first prize, so at least two laps remain.
  return {GetBarValue(), GetTargetValue(_target) + kLapsToTarget * _strip.lap(), duration};
}

void SpinH::SpeedUp() {
  SoundManager::instance().Play(SOUND_SPIN_BEGIN, 1, true);
  _turning.Stop();
  _turning = StartRoutine(Turn(RunToTarget()));
}

Routine SpinH::Turn(ReelMotion motion) {
  // Has no end of its own; it runs until `_turning` is stopped.
  for (float elapsed = 0;; elapsed += Time::deltaTime()) {
    SetBarValue(motion.SpeedingUp(elapsed));
    co_await NextFrame();
  }
}

void SpinH::SpeedDown() {
  if (!_turning.IsRunning()) return;
  // `Turn` must stop first, or it and the tween would both set the position in each frame.
  _turning.Stop();
  stopBtn->set_interactable(false);
  const auto move = [this, motion = RunToTarget()](float t) {
    SetBarValue(motion.SlowingDown(t, resilience));
  };
  // The tween serves as a clock that runs from 0 to `duration`. It has to be linear, because
  // `SlowingDown` already shapes the movement.
  tween::Value(this, 0, duration, duration, move).SetEase(Ease::Linear).OnComplete({this, &SpinH::OnStopped});
}

void SpinH::OnStopped() {
  SoundManager::instance().Stop(SOUND_SPIN_BEGIN, true);
  SoundManager::instance().Play(SOUND_SPIN_STOP);
  effect->SetActive(true);
  CoroutineTaskExtension::Delay(this, kResultDelay, [this] { onSpinFinish(_spinRewards[_target], _target); });
}

void SpinH::OnDisable() {
  // Covers a reel that is disabled before `OnStopped` could end the sound.
  if (SoundManager* sounds = SoundManager::Existing()) sounds->Stop(SOUND_SPIN_BEGIN, true);
}

void SpinH::Describe(Fields& fields) {
  fields("listView", _listView)("duration", duration)("resilience", resilience);
  fields("effect", effect)("stopBtn", stopBtn);
}
