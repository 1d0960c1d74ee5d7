#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace BaseFramework::UI {

/// A slow pulse, with rests between, that draws the eye to a button while it is active.
class BreathingButton : public engine::Behaviour {
 public:
  bool disEnableAni = false;
  /// The seconds of each quarter of a pulse.
  float time = 2;
  float maxShrink = 1.05f, minShrink = 0.95f;
  int loops = engine::Tween::kForever;
  float delayAni = 2;

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _scaleTween.Kill(); }
  void Pulse();

  engine::Tween _scaleTween;
};

}  // namespace BaseFramework::UI
