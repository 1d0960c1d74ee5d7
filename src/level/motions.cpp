/*
 * Builds short tweens on an object's rotation, scale or x position, and returns each one so that
 * the caller can follow or kill it. Those that must leave no trace put the object right in their
 * kill handler.
 */
#include "level/motions.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kWobbleDegrees = 15, kWobbleBeat = 0.04f;
constexpr float kBreathScale = 0.9f, kBreathSeconds = 0.7f;
constexpr float kPopSeconds = 0.5f;
constexpr float kBeyondEdge = 200, kSlideSeconds = 0.5f;

}  // namespace

// Swings to -15, 7.5 and -3.75 degrees and back to 0, in 0.24 seconds. The rotation is reset
// before onEnd runs, so that callback finds the object upright.
Tween Motions::Wobble(Object& object, Callback<> onEnd) {
  const auto rest = [&object, onEnd] {
    object.set_localRotation(0);
    onEnd();
  };
  return Sequence(&object)
      .Append(tween::Rotate(object, -kWobbleDegrees, kWobbleBeat))
      .Append(tween::Rotate(object, kWobbleDegrees / 2, 2 * kWobbleBeat))
      .Append(tween::Rotate(object, -kWobbleDegrees / 4, 2 * kWobbleBeat))
      .Append(tween::Rotate(object, 0, kWobbleBeat))
      .OnKill({&object, rest});
}

Tween Motions::Breathe(Object& object) {
  return tween::Scale(object, kBreathScale, kBreathSeconds)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .OnKill({&object, [&object] { object.set_localScale(1); }});
}

Tween Motions::PopIn(Object& object) {
  // Read before the scale is zeroed, since it is both the tween's goal and what a kill restores.
  const Vec2 scale = object.localScale();
  object.set_localScale(0);
  return tween::Scale(object, scale, kPopSeconds).SetEase(Ease::OutBack).OnKill({&object, [&object, scale] {
                                                                                   object.set_localScale(
                                                                                       scale);
                                                                                 }});
}

Tween Motions::PopOut(Object& object) { return tween::Scale(object, 0, kPopSeconds).SetEase(Ease::InBack); }

Tween Motions::SlideAtEdge(Object& object, bool toShown) {
  return tween::LocalMoveX(object, toShown ? 0 : kBeyondEdge, kSlideSeconds);
}
