#include "content/atlas/core.h"

namespace content {
namespace {

constexpr int kFilterReach = 2;

}  // namespace

// Row by row, each column counts the matching pixels that end there; the best box ending in that row is the
// largest rectangle under those heights.
PixelBox FindCore(const Image& image, std::uint8_t alpha) {
  PixelBox best{};
  std::vector<int> heights(image.width() + 1), rising;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) heights[x] = image.at(x, y) >> 24 == alpha ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= image.width(); rising.push_back(x++)) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if ((x - left) * height > best.width * best.height) best = {left, y + 1 - height, x - left, height};
      }
    }
  }
  best = {best.x + kFilterReach, best.y + kFilterReach, best.width - 2 * kFilterReach,
          best.height - 2 * kFilterReach};
  return best.width > 0 && best.height > 0 ? best : PixelBox{};
}

}  // namespace content
