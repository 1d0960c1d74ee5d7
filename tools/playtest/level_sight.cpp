#include "playtest/level_sight.h"

#include <algorithm>

namespace playtest {

std::vector<SeenTile> WheelTiles() { return {}; }
std::vector<std::string> UnfoundWords() { return {}; }

bool CanSpell(const std::string& word) {
  const auto tiles = WheelTiles();
  return std::ranges::all_of(word, [&](char letter) {
    return std::ranges::count(tiles, letter, &SeenTile::letter) >= std::ranges::count(word, letter);
  });
}

}  // namespace playtest
