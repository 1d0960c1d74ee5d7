#pragma once

#include <functional>

#include "engine/base/callback.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// Names a tween or a sequence. A tween starts by itself in the next tween pass, reading its start value once
/// its delay is over; it goes on while its target is inactive and ends silently when that is destroyed. Once
/// it has ended, every call through a handle does nothing. `tweens.h` makes them.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<TweenState> state) : _state(state) {}

  /// Out-quad unless set; a sequence runs linearly unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `loops` counts every pass, so there and back is 2.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// Runs on real time, whatever the time scale.
  Tween SetUnscaled() const;

  /// Each replaces the earlier callback of its kind.
  Tween OnStart(Callback<> action) const;
  Tween OnUpdate(Callback<> action) const;
  Tween OnStepComplete(Callback<> action) const;
  Tween OnComplete(Callback<> action) const;
  /// After completing, or when killed.
  Tween OnKill(Callback<> action) const;

  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Play() const;
  /// Stops it where it is, or with `complete` at its end and with its completion callback.
  void Kill(bool complete = false) const;

 protected:
  /// Null once the tween has ended.
  TweenState* Live() const;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  Ref<TweenState> _state;
};

/// Tweens, pauses and calls on one timeline. Set a tween up before adding it: from then on the sequence
/// drives it.
class Sequence : public Tween {
 public:
  /// The sequence ends with its owner.
  explicit Sequence(Referable* owner);

  Sequence Append(Tween tween) const;
  /// Starts together with what was last appended.
  Sequence Join(Tween tween) const;
  Sequence Insert(float at, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback<> action) const;
  Sequence InsertCallback(float at, Callback<> action) const;
};

}  // namespace engine
