/*
 * Advances a 64-bit state by a fixed step, scrambles it into the output, and maps that to ranges;
 * the free functions share one generator.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the span from -2000000000 to 2000000000 overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
  // The top 24 bits fit a float exactly, giving a fraction from 0 to 1 - 2^-24.
  return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f;
}

namespace Random {
namespace {

RandomGenerator generator(0);

}  // namespace

void Seed(std::uint64_t seed) { generator = RandomGenerator(seed); }
std::uint64_t Next() { return generator.Next(); }
int Range(int min, int max) { return generator.Range(min, max); }
float Range(float min, float max) { return generator.Range(min, max); }

}  // namespace Random
}  // namespace engine
