/*
 * Works out the size and places of the tiles from their number and the area alone.
 */
#include "level/wheel/wheel_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Vec2;

namespace {

constexpr int kMostFullSizeLetters = 4;
constexpr int kMostShrinkSteps = 3;
constexpr float kShrinkPerLetter = 0.085f;

}  // namespace

WheelLayout WheelLayout::Of(int letters, Vec2 area, float blockSizeProportion, float blockMaxSize) {
  const float side = std::min(area.x, area.y);
  // Six letters give two steps, so 1 - 0.085 * 2 = 0.83 of the fitted size; from seven letters on
  // it stays at 0.745.
  const int shrinkSteps = std::clamp(letters - kMostFullSizeLetters, 0, kMostShrinkSteps);

  WheelLayout layout;
  layout.fittedSize = std::min(blockSizeProportion * side, blockMaxSize);
  layout.blockSize = layout.fittedSize * (1 - kShrinkPerLetter * shrinkSteps);
  // An area of 600 by 400 with a fitted size of 100 gives radii of 200 and 150, so the ellipse
  // takes up only half of the extra width.
  layout.radius = ((area + side) / 2.f - layout.fittedSize) / 2.f;
  for (int i = 0; i < letters; ++i) {
    const float angle = std::numbers::pi_v<float> * (0.5f + 2.f * i / letters);
    layout.slots.push_back(Vec2(std::cos(angle), std::sin(angle)) * layout.radius);
  }
  return layout;
}
