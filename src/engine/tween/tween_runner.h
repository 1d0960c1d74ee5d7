#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine {

/// Owns the running tweens and moves them once a frame.
class TweenRunner {
 public:
  TweenState& Add(Referable& target);
  /// Hands a tween over to a sequence; null when another has taken it already.
  std::unique_ptr<TweenState> Release(const TweenState& tween);
  void KillAll(const Referable& target, bool complete);
  void Step();

 private:
  std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace engine
