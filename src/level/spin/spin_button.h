#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class RigGraphic;
}

/// The lucky spin's button, which slides in for a few seconds when a player who is short of coins keeps
/// entering wrong words. Its parent is inactive while it is away.
class SpinButton : public engine::Behaviour {
 public:
  std::string aniName;

  bool IsShowing() const { return _isShowing; }
  void WordFailedAdd();
  void WordFailedClear() { _wordFailedCount = 0; }

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void DrawThreshold();
  void Show();
  void Hide();
  void OnClick();

  engine::Ref<engine::RigGraphic> _graphic;
  bool _isShowing = false;
  int _wordFailedCount = 0, _showFialedCount = 0;
  engine::RoutineHandle _hideTask;
  engine::Tween _slide;
};
