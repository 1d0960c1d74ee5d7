#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// One level of the catalogue.
struct LevelBean {
  using Words = std::vector<std::string>;

  int index = 0;
  /// The wheel's letters, in any order.
  std::string letters;
  /// The board words that pay a bonus, and the other board words.
  Words bonus, answers;
  /// Words that count but have no row.
  Words extras;

  /// Every board word in the order of the rows: shorter first, then alphabetically.
  const Words& answerList() const;

  bool HasBonus() const { return !bonus.empty(); }
  bool HasExtra() const { return !extras.empty(); }
  bool IsBonus(std::string_view word) const { return std::ranges::count(bonus, word) > 0; }
  bool IsExtraWord(std::string_view word) const { return std::ranges::count(extras, word) > 0; }

  /// Built on the first read of `answerList`.
  mutable Words sortedAnswers;
};
