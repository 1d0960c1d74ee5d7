#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// The tiles of a swipe, by their numbers on the wheel, in the order they were reached.
class SwipePath {
 public:
  enum class Step { Nothing, Added, Undone };

  /// The tiles that spell `word` on a wheel of `letters`: for each character the first that is still free.
  /// Characters that the wheel lacks are left out.
  static SwipePath Spelling(std::string_view word, std::string_view letters) {
    SwipePath path;
    for (const char letter : word) {
      std::size_t tile = letters.find(letter);
      while (tile != letters.npos && path.Contains(static_cast<int>(tile))) {
        tile = letters.find(letter, tile + 1);
      }
      if (tile != letters.npos) path._tiles.push_back(static_cast<int>(tile));
    }
    return path;
  }

  /// The finger is over `tile`. Going back to the one before the last takes the last off again.
  Step Reach(int tile) {
    if (_tiles.size() > 1 && tile == _tiles[_tiles.size() - 2]) {
      _tiles.pop_back();
      return Step::Undone;
    }
    if (Contains(tile)) return Step::Nothing;
    _tiles.push_back(tile);
    return Step::Added;
  }

  bool Contains(int tile) const { return std::ranges::find(_tiles, tile) != _tiles.end(); }
  const std::vector<int>& tiles() const { return _tiles; }
  bool empty() const { return _tiles.empty(); }
  void Clear() { _tiles.clear(); }

 private:
  std::vector<int> _tiles;
};
