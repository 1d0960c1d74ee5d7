#pragma once

#include <vector>

#include "engine/base/math.h"

/// Where the tiles of a wheel stand: round an ellipse, counter-clockwise from the top.
struct WheelLayout {
  static WheelLayout Of(int letters, engine::Vec2 area, float blockSizeProportion, float blockMaxSize);

  /// The size that the ellipse leaves room for, and that of a tile, which is less on a crowded wheel.
  float fittedSize = 0, blockSize = 0;
  engine::Vec2 radius{0};
  /// From the wheel's centre.
  std::vector<engine::Vec2> slots;
};
