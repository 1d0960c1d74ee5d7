/*
 * Lets cairo draw on, draw from and encode an Image's own pixel vector, and scans or copies those
 * pixels directly. Paint, DrawOn and ToPng go through Wrap, which lends the vector to a
 * short-lived cairo surface without copying it.
 */
#include "content/art/image.h"

#include <cairo.h>

#include <algorithm>

namespace content {
namespace {

// Alpha 0 and 1 count as invisible, so the faintest traces of antialiasing do not widen the
// bounds.
constexpr uint32_t kFaintestVisibleAlpha = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface only borrows the pixels, so the vector must neither be freed nor reallocated while
// cairo still refers to them. The const_cast is there because cairo takes a mutable pointer even
// for a surface that is only read.
Surface Wrap(const std::vector<uint32_t>& pixels, int width, int height) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
          cairo_surface_destroy};
}

}  // namespace

// The wrapper drops its surface reference at the end of this line; the context holds one of its
// own, which keeps the surface alive.
Image::Painter Image::Paint() { return {cairo_create(Wrap(_pixels, _width, _height).get()), cairo_destroy}; }

void Image::DrawOn(cairo_t* painter, double opacity) const {
  cairo_save(painter);
  cairo_set_source_surface(painter, Wrap(_pixels, _width, _height).get(), 0, 0);
  cairo_paint_with_alpha(painter, opacity);
  cairo_restore(painter);
}

PixelBox Image::VisibleBounds(PixelBox within) const {
  // The bounds start inside out, so if no pixel is visible right stays below left and the result
  // is an empty box. Right and bottom are exclusive.
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = within.y; y < within.y + within.height; ++y) {
    for (int x = within.x; x < within.x + within.width; ++x) {
      if (at(x, y) >> 24 < kFaintestVisibleAlpha) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

bool Image::IsOpaque() const {
  return std::ranges::all_of(_pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

// The box must lie within the image, since at() does not check its coordinates.
Image Image::Cropped(PixelBox box) const {
  Image cropped(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) cropped.at(x, y) = at(box.x + x, box.y + y);
  }
  return cropped;
}

std::string Image::ToPng() const {
  std::string png;
  const auto append = [](void* out, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(out)->append(bytes, bytes + count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(Wrap(_pixels, _width, _height).get(), append, &png);
  return png;
}

}  // namespace content
