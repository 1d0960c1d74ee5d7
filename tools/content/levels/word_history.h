#pragma once

#include <string>
#include <unordered_map>

namespace content::levels {

/// Remembers which words earlier boards used, so that later boards can prefer fresh ones.
class WordHistory {
 public:
  void Record(const std::string& word, int index);

  /// How tired of `word` a player at level `index` would be: 0 for a new word, more the more often and the
  /// more lately it was on a board.
  int Staleness(const std::string& word, int index) const;

 private:
  struct Uses {
    int count = 0;
    int lastIndex = 0;
  };

  std::unordered_map<std::string, Uses> _uses;
};

}  // namespace content::levels
