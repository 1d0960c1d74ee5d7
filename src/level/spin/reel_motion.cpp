/*
 * Does the reel's arithmetic, with no engine objects: `ReelStrip` turns prizes into scroll values,
 * and `ReelMotion` gives the value at a time `t`. A motion may run past 1, so its values must go
 * through `Wrapped` before they are shown.
 */
#include "level/spin/reel_motion.h"

#include <algorithm>
#include <cmath>

ReelStrip::ReelStrip(int prizes, float itemWidth, float spacing, float viewWidth)
    : _prizes(prizes),
      _itemWidth(itemWidth),
      _spacing(spacing),
      _viewWidth(viewWidth),
      _fillItemCount(static_cast<int>(std::ceil(viewWidth / (itemWidth + spacing)))) {}

// `%` keeps the sign in C++, hence the added `_prizes`. With 8 prizes and 3 fill cells, cell 0
// gives -3, then 5, the sixth prize.
int ReelStrip::PrizeOfCell(int cell) const { return ((cell - _fillItemCount) % _prizes + _prizes) % _prizes; }

float ReelStrip::ValueOfPrize(int prize) const {
  const float pitch = _itemWidth + _spacing;
  const float centre = (prize + _fillItemCount) * pitch + _itemWidth / 2;
  // The divisor is the row's width less the view, the distance that scrolling from 0 to 1 covers.
  return std::clamp((centre - _viewWidth / 2) / (initCount() * pitch - _spacing - _viewWidth), 0.f, 1.f);
}

float ReelStrip::Wrapped(float value) const {
  const float beyond = value - ValueOfPrize(_prizes);
  return beyond > 0 ? value - std::ceil(beyond / lap()) * lap() : value;
}

float ReelMotion::SpeedingUp(float t) const {
  const UniformAcceleratDecelerat law{end - start, duration};
  return t <= duration ? start + law.GetAcceleratS(t) : end + (t - duration) * law.maxV();
}

float ReelMotion::SlowingDown(float t, float resilience) const {
  // With 3 to go and a resilience of 0.1, the law covers 3.2. Past 3.1 the path is mirrored, so it
  // ends at 6.2 - 3.2 = 3.
  const float turningPoint = end - start + resilience;
  const float travelled = UniformAcceleratDecelerat{turningPoint + resilience, duration}.GetDeceleratS(t);
  return start + std::min(travelled, 2 * turningPoint - travelled);
}
