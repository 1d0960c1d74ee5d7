#pragma once

#include <optional>
#include <vector>

#include "content/art/geometry.h"

namespace content {

/// Fills a page with rectangles from the top, each at the highest place where it fits.
class Skyline {
 public:
  Skyline(int width, int maxHeight) : _depths(width), _maxHeight(maxHeight) {}

  std::optional<PixelBox> Place(int width, int height);

 private:
  std::vector<int> _depths;  ///< How far down each column is taken.
  int _maxHeight;
};

}  // namespace content
