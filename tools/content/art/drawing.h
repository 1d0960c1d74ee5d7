#pragma once

#include <string>

#include "content/art/image.h"
#include "content/base/error.h"

namespace content {

/// Pixels to a design unit: art is sharp on a screen 1080 wide.
inline constexpr float kArtDensity = 1.5f;

/// Self-contained SVG markup and the part of its plane that is to be seen.
struct Drawing {
  std::string markup;
  Box view;
  float density = kArtDensity;
  Location where = {};

  int PixelWidth() const;
  int PixelHeight() const;
  Image Rasterise() const;

  /// This drawing with the view narrowed, along its pixel grid, to what is drawn in it. It takes a quick
  /// coarse look, so a small margin remains.
  Drawing Narrowed() const;
};

}  // namespace content
