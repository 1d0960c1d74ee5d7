/*
 * Evaluates keyed curves and writes the result into one property of a bone's pose, and blends
 * whole poses.
 */
#include "engine/rig/rig_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

BonePose Lerp(const BonePose& from, const BonePose& to, float t) {
  // The remainder lies between -180 and 180. From 350 to 10 degrees it is -20, so the turn runs
  // from -10 through 0 to exactly 10.
  const float turn = std::remainder(from.degrees - to.degrees, 360.f);
  return {Lerp(from.offset, to.offset, t), to.degrees + turn * (1 - t), Lerp(from.scale, to.scale, t),
          Lerp(from.alpha, to.alpha, t)};
}

Vec2 RigCurve::ValueAt(float time) const {
  // Finds the first key later than `time`, so the divisor below is above zero and, among keys at
  // the same time, the last one wins.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = next[-1];
  if (next == keys.end()) return previous.value;
  const float share = (time - previous.time) / (next->time - previous.time);
  return Lerp(previous.value, next->value, Evaluate(next->ease, share));
}

void RigCurve::Apply(float time, BonePose& pose) const {
  const Vec2 value = ValueAt(time);
  switch (property) {
    case Property::Move:
      // Values replace what the pose held and do not add to it, so applying a curve again is
      // harmless and a later curve wins.
      pose.offset = value;
      break;
    case Property::Rotate:
      pose.degrees = value.x;
      break;
    case Property::Scale:
      pose.scale = value;
      break;
    case Property::Alpha:
      pose.alpha = std::clamp(value.x, 0.f, 1.f);
      break;
  }
}

}  // namespace engine
