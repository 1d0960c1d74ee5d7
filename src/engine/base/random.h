#pragma once

#include <cstdint>

namespace engine {

/// A small generator whose sequence depends on its seed alone, on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  std::uint64_t _state;
};

/// The game's source of chance. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t Next();
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace engine
