#pragma once

#include "engine/base/math.h"

namespace engine {

/// Changes to the pixels of an image. Factors run from 0, which changes nothing, to 1.
struct Effects {
  enum class ColorMode { Add, Fill, Multiply };

  float grey = 0;

  float colorFactor = 0;
  Color effectColor;
  ColorMode colorMode = ColorMode::Add;

  float dissolve = 0;

  /// How far a band of light has crossed the image; at 0 and at 1 it is outside.
  float shine = 0;
  float shineRotation = 30;  ///< The way it travels, in degrees counter-clockwise from the right.
  float shineWidth = 0.25f;  ///< A fraction of the way.
  float brightness = 1;

  /// The fraction of the width that shows, measured along the top edge.
  float cutPosition = 1;
  float cutAngle = 90;  ///< Of the cut with the bottom edge; 90 is upright.

  bool shines() const { return shine > 0 && shine < 1 && brightness > 0; }
  bool any() const { return grey > 0 || colorFactor > 0 || dissolve > 0 || shines() || cutPosition < 1; }
  bool operator==(const Effects&) const = default;
};

}  // namespace engine
