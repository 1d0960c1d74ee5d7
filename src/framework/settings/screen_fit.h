#pragma once

#include "engine/scene/behaviour.h"

namespace BaseFramework {

enum class FitType { ChangeScale, ChangeSize, WidthScale, HeightScale, WidthSize, HeightSize };

/// Scales or resizes its object, once, by how the screen's usable part compares with the design.
class ScreenFit : public engine::Behaviour {
 public:
  float matchWidthOrHeight = 0.5f;
  /// "auto" in templates: matches whichever side the screen is short of.
  bool isAuto = true;
  FitType fitType = FitType::ChangeScale;

  void Fit();
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override { Fit(); }
};

/// Marks an object as laid out for screens with cut-outs.
class ScreenFitSpecific : public engine::Component {};

}  // namespace BaseFramework
