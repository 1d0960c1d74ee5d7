/*
 * Runs one fade at a time on the canvas group, which must be assigned before the first call.
 */
#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

/// Fades a group of graphics in and out.
class FadeView : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float duration = 0.3f;

  void FadeIn() { FadeTo(1); }
  void FadeOut() { FadeTo(0); }

  void Describe(engine::Fields& fields) override { fields("canvasGroup", canvasGroup)("duration", duration); }

 private:
  void FadeTo(float alpha) {
    // Without this, a FadeOut soon after a FadeIn would leave two tweens pulling at the same
    // alpha.
    _tween.Kill();
    _tween = engine::tween::Fade(*canvasGroup, alpha, duration);
  }

  engine::Tween _tween;
};
