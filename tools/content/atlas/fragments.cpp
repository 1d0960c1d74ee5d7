/*
 * Splits an image recursively into the boxes that hold its visible parts. Each region is shrunk to
 * what is visible, cut in two at its widest clear gap, and both halves go through the same steps.
 * The cut is decided on the way back up, when the areas of the finished parts are known, and the
 * one-pixel edge is added last, so that it plays no part in that decision.
 */
#include "content/atlas/fragments.h"

#include <algorithm>

namespace content {
namespace {

/// Wide enough for the clear pixel that each side keeps.
constexpr int kMinGap = 2;
/// What a further quad must save, in pixels.
constexpr int kMinSaving = 2500;

int Area(const std::vector<PixelBox>& boxes) {
  int area = 0;
  for (const PixelBox& box : boxes) area += box.width * box.height;
  return area;
}

PixelBox WithClearEdge(const Image& image, PixelBox box) {
  const int left = std::max(0, box.x - 1), top = std::max(0, box.y - 1);
  return {left, top, std::min(image.width(), box.x + box.width + 1) - left,
          std::min(image.height(), box.y + box.height + 1) - top};
}

/// The two sides of the widest clear gap that crosses `box`; nothing if no gap does.
std::vector<PixelBox> CutAtWidestGap(const Image& image, PixelBox box) {
  std::vector<PixelBox> sides;
  // Starting one short of the minimum lets a gap of two clear lines win. Columns are tried first,
  // and a row gap must be strictly wider to replace a column gap.
  int widest = kMinGap - 1;
  for (const bool columns : {true, false}) {
    const auto band = [&](int from, int to) {
      return columns ? PixelBox{box.x + from, box.y, to - from, box.height}
                     : PixelBox{box.x, box.y + from, box.width, to - from};
    };
    const int length = columns ? box.width : box.height;
    for (int line = 0, gap = 0; line < length; ++line) {
      gap = image.VisibleBounds(band(line, line + 1)).empty() ? gap + 1 : 0;
      if (gap <= widest) continue;
      widest = gap;
      // This runs again for each line by which the widest gap grows, so the cut ends up at its
      // last clear line. The clear lines left on both sides go when Divide shrinks each side.
      sides = {band(0, line), band(line, length)};
    }
  }
  return sides;
}

std::vector<PixelBox> Divide(const Image& image, PixelBox region) {
  const PixelBox whole = image.VisibleBounds(region);
  if (Area({whole}) <= kMinSaving) return {whole};
  std::vector<PixelBox> parts;
  for (const PixelBox& side : CutAtWidestGap(image, whole)) {
    std::ranges::copy(Divide(image, side), std::back_inserter(parts));
  }
  // Each part beyond the first must pay for itself: three parts must save at least 5000 pixels.
  // With no gap there are no parts, and the region stays whole.
  const int saving = Area({whole}) - Area(parts);
  return !parts.empty() && saving >= kMinSaving * (std::ssize(parts) - 1) ? parts : std::vector{whole};
}

}  // namespace

PixelBox Trim(const Image& image) {
  const PixelBox seen = image.VisibleBounds();
  return seen.empty() ? seen : WithClearEdge(image, seen);
}

std::vector<PixelBox> FindFragments(const Image& image) {
  std::vector<PixelBox> fragments;
  for (const PixelBox& part : Divide(image, image.bounds())) {
    if (!part.empty()) fragments.push_back(WithClearEdge(image, part));
  }
  return fragments;
}

}  // namespace content
