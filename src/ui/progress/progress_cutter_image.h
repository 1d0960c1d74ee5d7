#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {
class ImageEffect;
}

/// Cuts the image on its object along the slant that its `ImageEffect` was given. Near the start the cut
/// stands more upright, so that an empty bar shows no corner.
class ProgressCutterImage : public engine::Behaviour {
 public:
  void SetProgress(float progress);
  float GetProgress() const;

 private:
  engine::ImageEffect& effect() const;

  std::optional<float> _originAngle;
};
