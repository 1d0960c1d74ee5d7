#pragma once

namespace content {

/// A point of a drawing, in design units, y down.
struct Point {
  float x = 0;
  float y = 0;
};

/// An upright rectangle of a drawing, in design units, y down.
struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Box Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// A rectangle of an image, in pixels from the top left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace content
