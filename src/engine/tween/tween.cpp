/*
 * Implements the handles through which callers set up, steer and group tweens. Each setter passes
 * a small change to With, which applies it if the state is still alive and returns the handle
 * either way, so a chain of calls also works on an ended tween. A sequence is itself a tween;
 * adding a child moves the child's state out of the world's runner and into the sequence's state.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace engine {

TweenState* Tween::Live() const { return _state && _state->alive() ? _state.get() : nullptr; }

template <class Change>
Tween Tween::With(Change change) const {
  if (TweenState* state = Live()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& state) {
    // Any negative count means forever, and 0 is raised to 1, so a finite tween makes at least one
    // pass.
    state.loops = loops < 0 ? kForever : std::max(loops, 1);
    state.yoyo = type == LoopType::Yoyo;
  });
}

Tween Tween::SetUnscaled() const {
  return With([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::OnStart(Callback<> action) const {
  return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Callback<> action) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnStepComplete(Callback<> action) const {
  return With([&](TweenState& state) { state.onStepComplete = std::move(action); });
}

Tween Tween::OnComplete(Callback<> action) const {
  return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::OnKill(Callback<> action) const {
  return With([&](TweenState& state) { state.onKill = std::move(action); });
}

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsPlaying() const { return IsActive() && !_state->paused; }

void Tween::Pause() const {
  With([](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
  With([](TweenState& state) { state.paused = false; });
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& state) { state.Kill(complete); });
}

// The default out-quad ease would bend the time that the children see, so a sequence is set to
// linear.
Sequence::Sequence(Referable* owner) : Tween(World::Get().tweens().Add(*owner)) { SetEase(Ease::Linear); }

Sequence Sequence::Append(Tween tween) const {
  // The current end becomes the start for this tween and for later joins. After appending 1 second
  // and then 0.5, lastAppendAt is 1, and a joined tween starts there too.
  With([](TweenState& state) { state.lastAppendAt = state.duration; });
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return Live() ? Insert(Live()->lastAppendAt, tween) : *this; }

Sequence Sequence::Insert(float at, Tween tween) const {
  // Release gives null for a tween that another sequence already holds, and Adopt ignores null, so
  // such a tween stays where it was.
  if (Live() && tween.Live()) Live()->Adopt(at, World::Get().tweens().Release(*tween.Live()));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  With([&](TweenState& state) {
    // The mark moves to the start of the pause, so a Join after this runs during the pause, not
    // after it.
    state.lastAppendAt = state.duration;
    state.duration += seconds;
  });
  return *this;
}

Sequence Sequence::AppendCallback(Callback<> action) const {
  // A tween of no length whose completion is the action; it shares the sequence's target and so
  // its lifetime.
  return Live() ? Append(tween::Delay(Live()->target.get(), 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float at, Callback<> action) const {
  return Live() ? Insert(at, tween::Delay(Live()->target.get(), 0, std::move(action))) : *this;
}

}  // namespace engine
