#pragma once

/// An even acceleration from rest, or deceleration to rest, over the distance `maxS` in the time `maxT`.
struct UniformAcceleratDecelerat {
  float maxS, maxT;

  float a() const { return 2 * maxS / (maxT * maxT); }
  float maxV() const { return a() * maxT; }
  float GetAcceleratS(float t) const { return a() * t * t / 2; }
  float GetDeceleratS(float t) const { return maxV() * t - GetAcceleratS(t); }
};

/// The row of a reel: the last few prizes, all of them, then the first few, so that it can jump back by a lap
/// without a visible change. Positions are scroll values, from 0 to 1 along the row.
class ReelStrip {
 public:
  ReelStrip() = default;
  ReelStrip(int prizes, float itemWidth, float spacing, float viewWidth);

  int initCount() const { return _prizes + 2 * _fillItemCount; }
  int PrizeOfCell(int cell) const;
  /// The position at which that prize is in the middle of the view.
  float ValueOfPrize(int prize) const;
  float lap() const { return ValueOfPrize(_prizes) - ValueOfPrize(0); }
  /// The same picture, no further along than the end of the middle lap.
  float Wrapped(float value) const;

 private:
  int _prizes = 1;
  float _itemWidth = 1, _spacing = 0, _viewWidth = 1;
  int _fillItemCount = 1;
};

/// A run of the reel from `start` to `end`, which takes `duration`.
struct ReelMotion {
  float start, end, duration;

  /// Gathers speed until it passes `end`, and keeps that speed.
  float SpeedingUp(float t) const;
  /// Slows down, passes `end` by `resilience` and comes back to rest on it.
  float SlowingDown(float t, float resilience) const;
};
