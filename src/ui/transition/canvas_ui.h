#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Makes its object a canvas that fills the camera's view at the design size of the screen settings.
class CanvasUI : public engine::Behaviour {
 public:
  std::string showName = "MainUI";

  /// Sets the canvas up again and gives the object `showName` as its name.
  void Reset();

  void Describe(engine::Fields& fields) override { fields("showName", showName); }

 private:
  void Awake() override { Fit(); }
  void Fit();
};
