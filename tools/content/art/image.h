#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/art/geometry.h"

typedef struct _cairo cairo_t;

namespace content {

/// Pixels as cairo keeps them: premultiplied 0xAARRGGBB, top row first.
class Image {
 public:
  using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

  Image() = default;
  Image(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

  int width() const { return _width; }
  int height() const { return _height; }
  PixelBox bounds() const { return {0, 0, _width, _height}; }
  uint32_t& at(int x, int y) { return _pixels[size_t(y) * _width + x]; }
  uint32_t at(int x, int y) const { return _pixels[size_t(y) * _width + x]; }

  /// A cairo context that draws into this image, which must outlive it.
  Painter Paint();
  /// Draws this image with its top left corner at the painter's origin.
  void DrawOn(cairo_t* painter, double opacity = 1) const;

  /// The smallest box around everything that can be seen.
  PixelBox VisibleBounds() const { return VisibleBounds(bounds()); }
  PixelBox VisibleBounds(PixelBox within) const;
  bool IsOpaque() const;
  Image Cropped(PixelBox box) const;
  std::string ToPng() const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
};

}  // namespace content
