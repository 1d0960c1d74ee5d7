/*
 * Plays a tween by seeking to points on its timeline. Advance turns frame time into a Seek, which
 * starts the tween, finishes passes that were jumped over and shows the current one; Show eases
 * the share, applies it and hands the eased time to the children. Children are not advanced on
 * their own but sought by their sequence, forward or backward.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/console.h"

namespace engine {
namespace {

/// Keeps a duration of a whole number of frames from slipping by one through rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

void TweenState::Advance(double seconds) {
  _elapsed += seconds;
  if (_elapsed + kTolerance < delay) return;
  // A failure sets the flag directly, so onKill is not called.
  if (!Guarded([&] { Seek(_elapsed - delay); })) _killed = true;
  if (_completed) Kill(false);
}

void TweenState::Kill(bool complete) {
  if (complete && !_completed && loops > 0) Guarded([this] { Seek(length()); });
  // The exchange lets onKill run at most once. Call would not do here, since it needs a tween that
  // is alive.
  if (!std::exchange(_killed, true) && target) Guarded(Callback<>(onKill));
}

// Within a sequence `delay` is the child's place on the timeline.
void TweenState::Adopt(float at, std::unique_ptr<TweenState> child) {
  if (!child) return;
  child->_sequence = this;
  child->delay += at;
  // An endless child would make the sequence's duration infinite, so it plays once.
  child->loops = std::max(child->loops, 1);
  duration = std::max(duration, child->delay + static_cast<float>(child->length()));
  const auto place =
      std::ranges::upper_bound(_children, child->delay, {}, [](auto& each) { return each->delay; });
  _children.insert(place, std::move(child));
}

double TweenState::length() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : double{duration} * loops;
}

// Any callback may kill the tween, so each step asks again whether it is alive.
void TweenState::Seek(double time) {
  if (!std::exchange(_started, true)) {
    // The apply function survives a Rewind, so later passes keep the start values read the first
    // time.
    if (begin && !_apply && alive()) _apply = begin();
    Call(onStart);
  }
  const bool done = time + kTolerance >= length();
  const int cycle = done ? loops - 1 : duration > 0 ? static_cast<int>(std::max(time, 0.0) / duration) : 0;
  // Finishes each pass the time jumped over: from pass 0 with duration 1, time 2.5 shows the ends
  // of passes 0 and 1, then the middle of pass 2.
  while (_cycle < cycle && alive()) {
    Show(_cycle++, duration);
    Call(onStepComplete);
    if (!yoyo) std::for_each(_children.rbegin(), _children.rend(), [](auto& child) { child->Rewind(); });
    if (!yoyo) _childTime = 0;
  }
  _cycle = cycle;
  Show(cycle, done ? duration : time - double{duration} * cycle);
  Call(onUpdate);
  if (std::exchange(_completed, done) || !done) return;
  Call(onStepComplete);
  Call(onComplete);
}

void TweenState::Show(int cycle, double time) {
  if (!alive()) return;
  const float share = duration > 0 ? static_cast<float>(time / duration) : 1;
  const float eased = Evaluate(ease, yoyo && cycle % 2 ? 1 - share : share);
  if (_apply) _apply(eased);
  ShowChildren(double{eased} * duration);
}

void TweenState::ShowChildren(double time) {
  // Going back, children are visited last to first, so where two move the same value the earlier
  // one sets it last.
  if (time < std::exchange(_childTime, time)) {
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
      if (time + kTolerance < (*child)->delay) {
        (*child)->Rewind();
      } else {
        (*child)->Seek(time - (*child)->delay);
      }
    }
    return;
  }
  for (std::size_t i = 0; i < _children.size() && _children[i]->delay <= time + kTolerance; ++i) {
    // A completed child is skipped, so it does not overwrite a later one that moves the same
    // value.
    if (!_children[i]->_completed) _children[i]->Seek(time - _children[i]->delay);
  }
}

void TweenState::Rewind() {
  if (!std::exchange(_started, false)) return;
  std::for_each(_children.rbegin(), _children.rend(), [](auto& child) { child->Rewind(); });
  if (_apply && alive()) _apply(0);
  _childTime = 0;
  _cycle = 0;
  _completed = false;
}

void TweenState::Call(const Callback<>& callback) const {
  if (alive()) Guarded(callback);
}

}  // namespace engine
