#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// What a player sees of a word level. Everything is empty outside one.

namespace playtest {

struct SeenTile {
  char letter;
  engine::Vec2 position;  ///< Pixels from the bottom left corner.
};

std::vector<SeenTile> WheelTiles();
/// The board words still to be found.
std::vector<std::string> UnfoundWords();
/// Whether the wheel shows a tile for each of the word's letters.
bool CanSpell(const std::string& word);

}  // namespace playtest
