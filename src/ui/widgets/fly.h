#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

/// Flights in one arc to a world position; `power` is the arc's height in world units.
namespace FlyMoveHelper {

engine::Sequence FlyTo(engine::Object& object, engine::Vec2 target, float power, float duration,
                       engine::Callback<> onComplete = {});

/// Flies a copy of `source` above the dialogs. The copy is removed when the sequence ends, with whatever the
/// caller has joined or appended to it; leave the sequence's `OnKill` alone.
engine::Sequence FlyACopyToTarget(const engine::Object& source, engine::Ref<engine::Object>& copy,
                                  engine::Vec2 target, float power, float duration,
                                  engine::Callback<> onComplete = {});

}  // namespace FlyMoveHelper

/// Marks a pooled component class `T` as an effect that flies across the screen.
template <class T>
class IFlyEffect {};

namespace IFlyEffectExtension {

/// Shows the effect after `delay`, moves it between two world positions and gives it back to its pool. A
/// missing effect completes at once.
template <class T>
requires std::derived_from<T, IFlyEffect<T>>
void Fly(T* effect, engine::Vec2 start, engine::Vec2 end, float time, float delay = 0,
         engine::Callback<> onComplete = {}) {
  if (!effect) return onComplete();
  const auto land = [effect, onComplete] {
    effect->Dispose();
    onComplete();
  };
  effect->object().set_position(start);
  engine::tween::Move(effect->object(), end, time)
      .SetDelay(delay)
      .OnStart({effect, [effect] { effect->object().SetActive(true); }})
      .OnComplete({effect, land});
}

}  // namespace IFlyEffectExtension
