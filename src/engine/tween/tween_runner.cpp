/*
 * Keeps the list of free-standing tweens and advances them by scaled or real frame time. A
 * released tween leaves an empty slot and an ended one stays in place until the close of Step, so
 * indexes hold while callbacks add, release or kill tweens.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/base/time.h"

namespace engine {

TweenState& TweenRunner::Add(Referable& target) {
  TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
  tween.target = target;
  return tween;
}

std::unique_ptr<TweenState> TweenRunner::Release(const TweenState& tween) {
  const auto found = std::ranges::find(_tweens, &tween, &std::unique_ptr<TweenState>::get);
  // Moving the pointer out leaves a null slot; erasing it here would shift later tweens under a
  // loop that is still running.
  return found == _tweens.end() ? nullptr : std::move(*found);
}

void TweenRunner::KillAll(const Referable& target, bool complete) {
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState* tween = _tweens[i].get();
    if (tween && tween->alive() && tween->target == &target) tween->Kill(complete);
  }
}

// Tweens made during the pass lie beyond `count`, so they first move in the next.
void TweenRunner::Step() {
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState* tween = _tweens[i].get();
    if (!tween || !tween->alive() || tween->paused) continue;
    tween->Advance(tween->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween || !tween->alive(); });
}

}  // namespace engine
