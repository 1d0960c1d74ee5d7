/*
 * Waits `delayAni` seconds after being enabled, then loops a sequence of scale tweens until it is
 * disabled.
 */
#include "ui/widgets/breathing_button.h"

#include "engine/tween/tweens.h"
#include "framework/tasks/coroutine_task.h"

using namespace engine;

namespace BaseFramework::UI {
namespace {

// In quarters of a pulse.
constexpr float kLeadIn = 3;
// With the default `time` of 2, the lead-in is 6 seconds and the rest 10.
constexpr float kRest = 5;

}  // namespace

void BreathingButton::Describe(Fields& fields) {
  fields("disEnableAni", disEnableAni)("time", time)("loops", loops)("delayAni", delayAni);
  fields("maxShrink", maxShrink)("minShrink", minShrink);
}

void BreathingButton::OnEnable() {
  if (!disEnableAni) CoroutineTaskExtension::Delay(this, delayAni, &BreathingButton::Pulse);
}

void BreathingButton::Pulse() {
  const Vec2 originScale = object().localScale();
  const Sequence pulse(this);
  // Swells to 1.05, returns, shrinks to 0.95 and returns, 8 seconds by default. Ending at 1 lets
  // the next loop begin without a jump.
  for (const float factor : {maxShrink, 1.f, minShrink, 1.f}) {
    pulse.Append(tween::Scale(object(), originScale * factor, time).SetEase(Ease::Linear));
  }
  _scaleTween = pulse.AppendInterval(time * kRest).SetDelay(time * kLeadIn).SetLoops(loops);
}

}  // namespace BaseFramework::UI
