#pragma once

#include "engine/scene/behaviour.h"

/// Shows a fraction, without animation, as the right anchor of `fillRect`.
class ProgressImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> fillRect;
  /// The least that any progress above 0 is drawn as.
  float minDisplayRatio = 0;

  float Progress() const { return _progress; }
  void set_Progress(float progress);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override { set_Progress(_progress); }

  float _progress = 0;
};
