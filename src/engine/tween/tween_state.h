#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/tween/ease.h"

namespace engine {

/// One tween or sequence: its settings, and where it stands on its timeline.
class TweenState : public Referable {
 public:
  /// Takes the eased share of the way.
  using Apply = std::function<void(float)>;

  Ref<Referable> target;
  /// Reads the start values and returns what moves them. A sequence has none.
  std::function<Apply()> begin;
  float duration = 0;
  float delay = 0;
  float lastAppendAt = 0;
  int loops = 1;
  bool yoyo = false;
  bool unscaled = false;
  bool paused = false;
  Ease ease = Ease::OutQuad;
  Callback<> onStart, onUpdate, onStepComplete, onComplete, onKill;

  bool alive() const { return !_killed && target && (!_sequence || _sequence->alive()); }

  void Advance(double seconds);
  void Kill(bool complete);
  /// Puts `child` on this sequence's timeline.
  void Adopt(float at, std::unique_ptr<TweenState> child);

 private:
  double length() const;
  void Seek(double time);
  void Show(int cycle, double time);
  void ShowChildren(double time);
  void Rewind();
  void Call(const Callback<>& callback) const;

  Apply _apply;
  std::vector<std::unique_ptr<TweenState>> _children;
  TweenState* _sequence = nullptr;
  double _elapsed = 0;
  double _childTime = 0;
  int _cycle = 0;
  bool _started = false;
  bool _completed = false;
  bool _killed = false;
};

}  // namespace engine
