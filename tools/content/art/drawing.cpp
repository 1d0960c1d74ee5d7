/*
 * Renders SVG markup to pixels through librsvg, and can first shrink the view to what is visible.
 * Rasterise wraps the markup in a root element whose viewBox is the view and paints it into an
 * Image. Narrowed runs Rasterise on a low-density copy and maps the visible bounds back to design
 * units.
 */
#include "content/art/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

/// A coarse look has one pixel for this many each way.
constexpr int kCoarseness = 6;
constexpr int kCoarseMargin = 2;

// The message is copied before the GError is freed, and a null error falls back to the fixed text.
[[noreturn]] void Fail(const Location& where, GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw ContentError(where, message);
}

}  // namespace

int Drawing::PixelWidth() const { return std::max(1L, std::lround(view.width * density)); }
int Drawing::PixelHeight() const { return std::max(1L, std::lround(view.height * density)); }

Image Drawing::Rasterise() const {
  // Pixel sizes are rounded to whole numbers, so the aspect ratio is not preserved: the view fills
  // the image exactly instead of being letterboxed.
  const std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                  R"(preserveAspectRatio="none" viewBox="{} {} {} {}">{}</svg>)",
                  view.x, view.y, view.width, view.height, markup);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) Fail(where, error);
  Image image(PixelWidth(), PixelHeight());
  const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
  if (!rsvg_handle_render_document(handle.get(), image.Paint().get(), &viewport, &error)) Fail(where, error);
  return image;
}

Drawing Drawing::Narrowed() const {
  Drawing result = *this;
  result.density = density / kCoarseness;
  const PixelBox seen = result.Rasterise().VisibleBounds();
  if (seen.empty()) return *this;
  // At density 1.5 the look has 0.25 pixels to a unit. If it sees x 10 and width 20, left is (10 -
  // 2) * 6 = 48 and right is 32 * 6 = 192, so the view starts 32 units in and is 96 wide.
  const int left = std::max(0, (seen.x - kCoarseMargin) * kCoarseness);
  const int top = std::max(0, (seen.y - kCoarseMargin) * kCoarseness);
  const int right = std::min(PixelWidth(), (seen.x + seen.width + kCoarseMargin) * kCoarseness);
  const int bottom = std::min(PixelHeight(), (seen.y + seen.height + kCoarseMargin) * kCoarseness);
  result.density = density;
  result.view = {view.x + left / density, view.y + top / density, (right - left) / density,
                 (bottom - top) / density};
  return result;
}

}  // namespace content
