#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;

/// Makes tweens. Each moves from the value its target has when it starts.
///
///     _pulse = tween::Scale(object(), 1.2f, 0.3f).SetLoops(2, LoopType::Yoyo).OnComplete({this,
///     &Gift::Open});
namespace tween {

/// The general form. `begin` runs when the tween starts and returns what applies the eased share of the way;
/// neither is called once `target` is gone.
Tween Drive(Referable& target, float seconds, std::function<std::function<void(float)>()> begin);

/// Counters and anything else: `set` gets each value, for as long as `owner` lives.
Tween Value(Referable* owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Count(Referable* owner, int from, int to, float seconds, std::function<void(int)> set);
Tween Delay(Referable* owner, float seconds, Callback<> action);

Tween Move(Object& object, Vec2 world, float seconds);
Tween LocalMove(Object& object, Vec2 local, float seconds);
Tween LocalMoveX(Object& object, float x, float seconds);
Tween LocalMoveY(Object& object, float y, float seconds);
Tween AnchorPos(Object& object, Vec2 position, float seconds);
Tween AnchorPosX(Object& object, float x, float seconds);
Tween AnchorPosY(Object& object, float y, float seconds);
Tween SizeDelta(Object& object, Vec2 size, float seconds);
Tween Scale(Object& object, Vec2 scale, float seconds);
Tween Scale(Object& object, float scale, float seconds);
/// Turns the whole way to `degrees`, past 360 if need be.
Tween Rotate(Object& object, float degrees, float seconds);

/// From where the object is through the points, in straight lines at an even pace.
Tween Path(Object& object, std::vector<Vec2> world, float seconds);
Tween LocalPath(Object& object, std::vector<Vec2> local, float seconds);
/// To `world` in `jumps` arcs, each `height` world units high.
Tween Jump(Object& object, Vec2 world, float height, int jumps, float seconds);

/// Shakes that fade out and end where they began. `vibrato` is swings a second; `randomness`, in degrees, is
/// how far a swing may stray from straight back.
Tween ShakePosition(Object& object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Object& object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

/// Kills the tweens that move `target` and the sequences that it owns.
void KillAll(const Referable& target, bool complete = false);

}  // namespace tween
}  // namespace engine
