/*
 * Keeps one set of frame counters that `Advance` rewrites and plain getters read. Only the
 * real-time total is atomic; the rest has no lock and belongs to the thread that runs the frames.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <atomic>

namespace engine::Time {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clock {
  double game = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frames = 0;
};

Clock clock;
std::atomic<double> real = 0;

}  // namespace

double time() { return clock.game; }
float deltaTime() { return clock.delta; }
double realtimeSinceStartup() { return real; }
float unscaledDeltaTime() { return clock.unscaledDelta; }
float timeScale() { return clock.scale; }
void set_timeScale(float scale) { clock.scale = std::max(scale, 0.f); }
std::int64_t frameCount() { return clock.frames; }

void Advance(double seconds) {
  // A stall of 2 seconds adds 2 to `real` but only 1/3 to the unscaled step, and at scale 0.5 game
  // time gains 1/6.
  const double step = std::min(seconds, kLongestFrame);
  real = real + seconds;
  clock.game += step * clock.scale;
  clock.unscaledDelta = static_cast<float>(step);
  clock.delta = clock.unscaledDelta * clock.scale;
  ++clock.frames;
}

void AdvanceWhilePaused(double seconds) { real = real + seconds; }

void Reset() {
  clock = {};
  real = 0;
}

}  // namespace engine::Time
