/*
 * Reads the letters and words of the current level from the game's controller. UnfoundWords and
 * CanSpell both build on WheelTiles, which is empty without a level or until the wheel is enabled.
 */
#include "playtest/level_sight.h"

#include <algorithm>

#include "engine/ui/screen.h"
#include "level/board/word_content.h"
#include "level/screen/game_controller.h"
#include "level/wheel/letter_block.h"
#include "level/wheel/letter_content.h"

namespace playtest {

std::vector<SeenTile> WheelTiles() {
  const GameController* level = GameController::GetInstance();
  if (!level || level->letterContent->commonStatus() != CommonStatus::Enable) return {};
  std::vector<SeenTile> tiles;
  for (const auto& block : level->letterContent->letterBlocks()) {
    tiles.push_back({block->letter(), engine::Screen::FromWorld(block->object().position())});
  }
  return tiles;
}

// A player takes in the words once the wheel and the board have both been laid out.
std::vector<std::string> UnfoundWords() {
  const GameController* level = GameController::GetInstance();
  // The wheel is asked first: if it has tiles, `level` is not null and may be dereferenced.
  if (WheelTiles().empty() || level->wordContent->commonStatus != CommonStatus::Enable) return {};
  return level->wordContent->UnansweredWords();
}

bool CanSpell(const std::string& word) {
  const auto tiles = WheelTiles();
  return std::ranges::all_of(word, [&](char letter) {
    // Compares counts, so "noon" needs two tiles of each letter. An empty word always passes.
    return std::ranges::count(tiles, letter, &SeenTile::letter) >= std::ranges::count(word, letter);
  });
}

}  // namespace playtest
