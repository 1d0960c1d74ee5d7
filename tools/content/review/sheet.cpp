/*
 * Places the cells first, because the sheet's size follows from where they end up, then paints the
 * ground, the images and their captions. An empty list gives a bare square of 12 by 12 pixels.
 */
#include "content/review/sheet.h"

#include <cairo.h>

#include <algorithm>

namespace content {
namespace {

constexpr int kRowWidth = 1900;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 20;
constexpr int kCaptionSize = 14;
constexpr int kCaptionLetterWidth = 7;

}  // namespace

Image ComposeSheet(const std::vector<Cell>& cells) {
  std::vector<PixelBox> places;
  int x = kGap, y = kGap, right = kGap, bottom = kGap;
  for (const Cell& cell : cells) {
    const int width = std::max<int>(cell.image.width(), cell.caption.size() * kCaptionLetterWidth);
    // The first test keeps a cell wider than the row from leaving an empty row above it.
    if (x > kGap && x + width > kRowWidth) {
      x = kGap;
      y = bottom;
    }
    places.push_back({x, y, width, cell.image.height()});
    x += width + kGap;
    right = std::max(right, x);
    // The next row starts below the tallest cell of this one, caption included.
    bottom = std::max(bottom, y + cell.image.height() + kCaptionHeight + kGap);
  }

  Image sheet(right, bottom);
  const Image::Painter painter = sheet.Paint();
  cairo_t* cr = painter.get();
  cairo_set_source_rgb(cr, 0.70, 0.74, 0.72);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kCaptionSize);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  for (size_t i = 0; i < cells.size(); ++i) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, places[i].x, places[i].y);
    cells[i].image.DrawOn(cr);
    cairo_move_to(cr, 0, places[i].height + kCaptionSize + 1);
    cairo_show_text(cr, cells[i].caption.c_str());
  }
  return sheet;
}

}  // namespace content
