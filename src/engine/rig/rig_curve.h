#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// How far a bone is from its set-up pose, about its pivot, and how visible it is.
struct BonePose {
  Vec2 offset{0};
  float degrees = 0;  ///< Counter-clockwise.
  Vec2 scale{1};
  float alpha = 1;
};

/// Between two poses, turning the shorter way round.
BonePose Lerp(const BonePose& from, const BonePose& to, float t);

/// One property of one bone over time.
struct RigCurve {
  enum class Property { Move, Rotate, Scale, Alpha };

  struct Key {
    float time;
    Vec2 value;  ///< Turns and alphas use only x.
    Ease ease;   ///< Of the way from the key before to this one.
  };

  int bone = 0;
  Property property = Property::Move;
  std::vector<Key> keys;  ///< At least one, in order of time. The first and the last hold beyond the ends.

  Vec2 ValueAt(float time) const;
  void Apply(float time, BonePose& pose) const;
};

}  // namespace engine
