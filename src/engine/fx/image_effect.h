#pragma once

#include "engine/render/effects.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Applies its `Effects`, all of them template fields, to the `Image` of its object.
class ImageEffect final : public Behaviour, public Effects {
 public:
  float shineSeconds = 1;
  /// With a pause of 0 or more, the shine plays by itself again and again.
  float shinePause = -1;

  /// Sends the shine across once.
  void PlayShine();

  void Describe(Fields& fields) override;

 private:
  void Animate() override;

  std::optional<float> _shineTime;
};

}  // namespace engine
