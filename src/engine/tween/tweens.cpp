/*
 * Builds the ready-made tweens out of one general form. Drive registers a state with the world's
 * runner and stores a begin function; when the tween starts, begin reads the target's current
 * value and returns a function that sets the value for each eased share. To, AxisTo, Follow and
 * Shake build such pairs from a getter and a setter, and many public functions just choose the
 * property. The stored functions refer to the target directly, which relies on a tween applying
 * nothing once its target is gone.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::tween {
namespace {

using GetVec2 = Vec2 (RectTransform::*)() const;
using SetVec2 = void (RectTransform::*)(Vec2);

template <class Target, class Get, class Set, class T>
Tween To(Target& target, Get get, Set set, T to, float seconds) {
  // The outer function runs when the tween starts, the inner one at each update. Reading the start
  // value that late lets an earlier tween in a sequence move the starting point first.
  return Drive(target, seconds, [&target, get, set, to] {
    return [&target, set, to, from = T((target.*get)())](float t) { (target.*set)(Lerp(from, to, t)); };
  });
}

Tween AxisTo(Object& object, GetVec2 get, SetVec2 set, int axis, float to, float seconds) {
  return Drive(object, seconds, [=, &object] {
    return [=, &object, from = (object.*get)()[axis]](float t) {
      // The whole vector is read afresh each time and one axis replaced, so an X and a Y tween can
      // run on the same object together.
      Vec2 value = (object.*get)();
      value[axis] = Lerp(from, to, t);
      (object.*set)(value);
    };
  });
}

/// The point `index` of the way along a list of points, where a fraction lies between two of them.
Vec2 Between(const std::vector<Vec2>& points, float index) {
  // Needs at least two points. The clamp keeps first + 1 inside the list: of 3 points, index 2
  // takes first = 1 and goes the full way to the last.
  const int first = std::clamp(static_cast<int>(index), 0, static_cast<int>(points.size()) - 2);
  return Lerp(points[first], points[first + 1], index - first);
}

Tween Follow(Object& object, GetVec2 get, SetVec2 set, std::vector<Vec2> path, float seconds) {
  return Drive(object, seconds, [=, &object] {
    std::vector<Vec2> points{(object.*get)()};
    points.insert(points.end(), path.begin(), path.end());
    // With an empty path the start is doubled, since Between needs two points.
    if (path.empty()) points.push_back(points[0]);
    // Entry i is the length of the path up to point i, which is what keeps the pace even over legs
    // of unequal length.
    std::vector<float> reach{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
      reach.push_back(reach.back() + glm::distance(points[i - 1], points[i]));
    }
    return [=, &object](float t) {
      const float distance = t * reach.back();
      // Finds the leg that holds the distance. The search range stops before the last entry, so a
      // distance beyond the others falls to the last leg. With reach 0, 3, 4 and t = 0.5, the
      // distance 2 lies on the first leg and gives index 2 / 3.
      const auto next = std::lower_bound(reach.begin() + 1, reach.end() - 1, distance);
      // Two equal points in a row make a leg of length 0, which counts as finished instead of
      // being divided by.
      const float leg = *next - next[-1];
      (object.*set)(Between(points, next - reach.begin() - 1 + (leg > 0 ? (distance - next[-1]) / leg : 1)));
    };
  });
}

/// Offsets within the unit circle that swing to and fro, shrinking from full reach to nothing.
std::vector<Vec2> Swings(float seconds, int vibrato, float randomness) {
  // The number of legs, at least two: out and back. 0.5 seconds at vibrato 10 gives 5 legs between
  // points with reaches 0, 1, 0.8, 0.6, 0.4 and 0.
  const int count = std::max(static_cast<int>(vibrato * seconds), 2);
  std::vector<Vec2> swings{Vec2(0)};
  for (int i = 0; i + 1 < count; ++i) {
    // Every other swing points the opposite way. Each strays by up to half of randomness, so two
    // in a row miss straight back by at most the whole of it.
    const float angle = glm::radians(180.f * i + Random::Range(-randomness, randomness) / 2);
    swings.push_back(Vec2(std::cos(angle), std::sin(angle)) * (1 - static_cast<float>(i) / count));
  }
  swings.emplace_back(0);
  return swings;
}

// The swings are fixed when the tween is made, but the rest value is read when it starts. Linear
// ease keeps the swings evenly timed; the fading is already in their lengths.
Tween Shake(Object& object, GetVec2 get, SetVec2 set, float seconds, Vec2 strength,
            std::vector<Vec2> swings) {
  return Drive(object, seconds,
               [=, &object] {
                 return [=, &object, rest = (object.*get)()](float t) {
                   // At low randomness the swings lie close to the x axis, so a shake with no x
                   // strength uses their x part for y, where it would otherwise hardly move.
                   const Vec2 swing = Between(swings, t * (swings.size() - 1));
                   (object.*set)(rest + strength * (strength.x == 0 ? Vec2(0, swing.x) : swing));
                 };
               })
      .SetEase(Ease::Linear);
}

}  // namespace

// A negative duration counts as 0, and such a tween goes straight to its end when first shown. An
// empty begin is allowed and moves nothing, as Delay does.
Tween Drive(Referable& target, float seconds, std::function<std::function<void(float)>()> begin) {
  TweenState& state = World::Get().tweens().Add(target);
  state.duration = std::max(seconds, 0.f);
  state.begin = std::move(begin);
  return Tween(state);
}

Tween Value(Referable* owner, float from, float to, float seconds, std::function<void(float)> set) {
  // Hands over the exact end value at t = 1, where the blend could be off by rounding.
  return Drive(*owner, seconds, [=] { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Count(Referable* owner, int from, int to, float seconds, std::function<void(int)> set) {
  // Tweens a share and works out the number in double, because a float cannot hold every whole
  // number above 16,777,216. From 0 to 10, a share of 0.25 gives 2.5, which rounds to 3.
  return Value(owner, 0, 1, seconds, [=](float t) {
    set(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t)));
  });
}

Tween Delay(Referable* owner, float seconds, Callback<> action) {
  // The action takes the OnComplete slot, so setting OnComplete on the result replaces it, and a
  // kill without complete drops it.
  return Drive(*owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Move(Object& object, Vec2 world, float seconds) {
  return To(object, &Object::position, &Object::set_position, world, seconds);
}

Tween LocalMove(Object& object, Vec2 local, float seconds) {
  return To(object, &Object::localPosition, &Object::set_localPosition, local, seconds);
}

Tween LocalMoveX(Object& object, float x, float seconds) {
  return AxisTo(object, &Object::localPosition, &Object::set_localPosition, 0, x, seconds);
}

Tween LocalMoveY(Object& object, float y, float seconds) {
  return AxisTo(object, &Object::localPosition, &Object::set_localPosition, 1, y, seconds);
}

Tween AnchorPos(Object& object, Vec2 position, float seconds) {
  return To(object, &Object::anchoredPosition, &Object::set_anchoredPosition, position, seconds);
}

Tween AnchorPosX(Object& object, float x, float seconds) {
  return AxisTo(object, &Object::anchoredPosition, &Object::set_anchoredPosition, 0, x, seconds);
}

Tween AnchorPosY(Object& object, float y, float seconds) {
  return AxisTo(object, &Object::anchoredPosition, &Object::set_anchoredPosition, 1, y, seconds);
}

Tween SizeDelta(Object& object, Vec2 size, float seconds) {
  return To(object, &Object::sizeDelta, &Object::set_sizeDelta, size, seconds);
}

Tween Scale(Object& object, Vec2 scale, float seconds) {
  // To deduces the setter's type from its argument, so the type is spelled out to settle which
  // set_localScale is meant.
  return To(object, &Object::localScale, SetVec2{&Object::set_localScale}, scale, seconds);
}

Tween Scale(Object& object, float scale, float seconds) { return Scale(object, Vec2(scale), seconds); }

Tween Rotate(Object& object, float degrees, float seconds) {
  // Degrees are blended as plain numbers: from 350 to 10 is a turn back through 340, not ahead by
  // 20.
  return To(object, &Object::localRotation, &Object::set_localRotation, degrees, seconds);
}

Tween Path(Object& object, std::vector<Vec2> world, float seconds) {
  return Follow(object, &Object::position, &Object::set_position, std::move(world), seconds);
}

Tween LocalPath(Object& object, std::vector<Vec2> local, float seconds) {
  return Follow(object, &Object::localPosition, &Object::set_localPosition, std::move(local), seconds);
}

Tween Jump(Object& object, Vec2 world, float height, int jumps, float seconds) {
  return Drive(object, seconds,
               [=, &object] {
                 return [=, &object, from = object.position()](float t) {
                   // The height factor 4 * arc * (1 - arc) is 0 at both ends of a jump and 1 in
                   // the middle. With 2 jumps, t = 0.25 gives arc 0.5 and the full height, while t
                   // = 1 gives arc 0 and no height.
                   const float arc = glm::fract(t * jumps);
                   object.set_position(Lerp(from, world, t) + Vec2(0, 4 * height * arc * (1 - arc)));
                 };
               })
      .SetEase(Ease::Linear);
}

Tween ShakePosition(Object& object, float seconds, Vec2 strength, int vibrato, float randomness) {
  return Shake(object, &Object::anchoredPosition, &Object::set_anchoredPosition, seconds, strength,
               Swings(seconds, vibrato, randomness));
}

Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato, float randomness) {
  return Drive(object, seconds,
               [=, &object] {
                 // Unlike in Shake, the swings are drawn when the tween starts. Their x part,
                 // between -1 and 1, scales the angle, and the final 0 brings back the rest
                 // rotation.
                 return [=, &object, rest = object.localRotation(),
                         swings = Swings(seconds, vibrato, randomness)](float t) {
                   object.set_localRotation(rest + degrees * Between(swings, t * (swings.size() - 1)).x);
                 };
               })
      .SetEase(Ease::Linear);
}

Tween ShakeScale(Object& object, float seconds, Vec2 strength, int vibrato, float randomness) {
  return Shake(object, &Object::localScale, &Object::set_localScale, seconds, strength,
               Swings(seconds, vibrato, randomness));
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return To(graphic, &Graphic::alpha, &Graphic::set_alpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return To(group, &CanvasGroup::alpha, &CanvasGroup::set_alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
  return To(graphic, &Graphic::color, &Graphic::set_color, color, seconds);
}

void KillAll(const Referable& target, bool complete) { World::Get().tweens().KillAll(target, complete); }

}  // namespace engine::tween
