#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace bench {

/// A screen to measure, and how a player gets there.
struct Screen {
  std::string name;
  int level;
  /// Playtest commands.
  std::vector<std::string> approach;
  /// The points that a finger goes round and round while the screen is measured; null for no finger.
  std::vector<engine::Vec2> (*fingerPath)() = nullptr;
};

const std::vector<Screen>& Screens();

}  // namespace bench
