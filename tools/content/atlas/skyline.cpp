/*
 * Tries the page's columns from left to right and takes the highest resting place, the leftmost on
 * a tie; when nothing fits, the skyline is left as it was.
 */
#include "content/atlas/skyline.h"

#include <algorithm>

namespace content {

std::optional<PixelBox> Skyline::Place(int width, int height) {
  std::optional<PixelBox> best;
  for (int x = 0; x + width <= std::ssize(_depths); ++x) {
    // Starting one column further along the same level can never rest higher, so only the first
    // column of a level is tried.
    if (x > 0 && _depths[x] == _depths[x - 1]) continue;
    const int y = *std::max_element(_depths.begin() + x, _depths.begin() + x + width);
    if (y + height <= _maxHeight && (!best || y < best->y)) best = PixelBox{x, y, width, height};
  }
  if (best) std::fill_n(_depths.begin() + best->x, width, best->y + height);
  return best;
}

}  // namespace content
