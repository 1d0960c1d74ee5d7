/*
 * Turns elapsed game time into the `shine` fraction, for one pass on request or for repeated ones.
 */
#include "engine/fx/image_effect.h"

#include "engine/base/time.h"

namespace engine {

void ImageEffect::PlayShine() { _shineTime = 0; }

void ImageEffect::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("grey", grey)("dissolve", dissolve)("cutPosition", cutPosition)("cutAngle", cutAngle);
  fields("colorFactor", colorFactor)("effectColor", effectColor)
      .Choice("colorMode", colorMode, "add fill multiply");
  fields("shine", shine)("shineRotation", shineRotation)("shineWidth", shineWidth)("brightness", brightness);
  fields("shineSeconds", shineSeconds)("shinePause", shinePause);
}

void ImageEffect::Animate() {
  const bool repeats = shinePause >= 0;
  if (!_shineTime && !repeats) return;
  const float time = _shineTime.value_or(0) + Time::deltaTime();
  // With `shineSeconds` 1 and `shinePause` 2, `shine` climbs for a second, rests at 0 for two,
  // then starts over. A `shineSeconds` of 0 never reaches the division.
  shine = time < shineSeconds ? time / shineSeconds : 0;
  _shineTime = time;
  if (time >= shineSeconds + (repeats ? shinePause : 0)) _shineTime.reset();
}

}  // namespace engine
