/*
 * The progress lives in the effect's cut position and is read back from there, while the cut's
 * angle is derived from it.
 */
#include "ui/progress/progress_cutter_image.h"

#include <algorithm>

#include "engine/fx/image_effect.h"

namespace {
constexpr float kUpright = 90;
}

void ProgressCutterImage::SetProgress(float progress) {
  engine::ImageEffect& cut = effect();
  // The authored angle is saved once, because the code below overwrites `cutAngle` and a later
  // call would blend from an already blended value.
  if (!_originAngle) _originAngle = cut.cutAngle;
  progress = std::clamp(progress, 0.f, 1.f);
  const float heightRate = object().size().y / object().size().x;
  // On a 400 by 40 image the rate is 0.1, so with an authored angle of 60 a progress of 0.05 gives
  // 75, and 0.1 or more gives 60.
  cut.cutAngle = engine::Lerp(kUpright, *_originAngle, progress < heightRate ? progress / heightRate : 1);
  cut.cutPosition = progress;
}

float ProgressCutterImage::GetProgress() const { return effect().cutPosition; }

engine::ImageEffect& ProgressCutterImage::effect() const {
  return object().GetOrAddComponent<engine::ImageEffect>();
}
