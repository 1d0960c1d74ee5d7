#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace BaseFramework {

/// Base of the animated covers that hide a change of scene.
class TransitionBase : public engine::Behaviour {
 public:
  /// Raised when the screen is covered, and (by transitions that report it) when it is uncovered again.
  engine::Signal<TransitionBase&> onEnterCallback, onExitCallback;

  /// Each starts its animation as `tweener`, which ends in `OnEnterComplete` or `OnExitComplete`.
  virtual void Enter() = 0;
  virtual void Exit() = 0;

  /// Stops the animation without completing it.
  void KillTween() { std::exchange(tweener, {}).Kill(); }

 protected:
  virtual void OnEnterComplete() { onEnterCallback(*this); }
  virtual void OnExitComplete() {}

  void OnDestroy() override {
    KillTween();
    onEnterCallback.Clear();
    onExitCallback.Clear();
  }

  engine::Tween tweener;
};

}  // namespace BaseFramework
