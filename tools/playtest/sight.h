#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// What a player sees on the screen now. Positions are pixels from the bottom left corner.

namespace playtest {

struct SeenButton {
  std::string path;
  engine::Vec2 position;
};

struct SeenText {
  std::string path;
  std::string text;
  bool overflow;
};

/// Everything that a tap would press, front to back.
std::vector<SeenButton> ReachableButtons();
/// Where to tap the frontmost object called `name` (or whose path ends so) that a finger can reach.
std::optional<engine::Vec2> WhereToTap(std::string_view name);
std::vector<SeenText> VisibleTexts();
/// Short names, back to front.
std::vector<std::string> OpenDialogs();
std::string CurrentScene();

bool PathEndsWith(std::string_view path, std::string_view name);

}  // namespace playtest
