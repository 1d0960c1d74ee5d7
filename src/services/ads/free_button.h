#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// The level screen's offer of free coins for a video. It waits beyond the edge until one is ready.
class FreeButton : public engine::Behaviour {
 public:
  bool isShowing() const { return _isShowing; }
  void set_isShowing(bool showing);

  void Describe(engine::Fields& fields) override { fields.Action("OnClick", this, &FreeButton::OnClick); }

 private:
  void OnClick();

  bool _isShowing = false;
  engine::Tween _slide;
};
