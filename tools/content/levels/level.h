#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content::levels {

using Words = std::vector<std::string>;

inline constexpr int kMinWordLength = 3;
inline constexpr int kMaxWordLength = 7;

/// One word puzzle: the letters of its wheel and every word that it accepts.
struct Level {
  int index = 0;
  std::string letters;
  Words answers;
  Words bonus;
  Words extras;

  /// The answers and the bonus words, in the order of the board's rows.
  Words Board() const;

  bool operator==(const Level&) const = default;
};

/// The order of a board's rows: shorter words first, then alphabetical.
void SortAsOnBoard(Words& words);

/// The same text for all anagrams of one another.
std::string SortedLetters(std::string_view word);

/// Whether `word` can be swiped on a wheel of `letters`, using each tile at most once.
bool CanSpell(std::string_view letters, std::string_view word);

/// A level as a line of levels.txt: `index letters | answers | bonus words | extra words`.
std::string FormatLevel(const Level& level);
std::optional<Level> ParseLevel(std::string_view line);

/// The catalogue as the game reads it, one level to a line.
std::string LevelsToJson(const std::vector<Level>& levels);

}  // namespace content::levels
