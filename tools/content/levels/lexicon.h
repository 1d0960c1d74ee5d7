#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/levels/level.h"
#include "content/levels/word_lists.h"

namespace content::levels {

/// Says what part a word may play in a level, and finds the words that a wheel can spell.
class Lexicon {
 public:
  explicit Lexicon(WordLists lists);

  bool IsBlocked(const std::string& word) const { return _lists.blocked.contains(word); }
  /// A dictionary word that a level must accept, on its board or as an extra word.
  bool IsAccepted(const std::string& word) const;
  /// A word that a board may demand as an answer.
  bool IsEveryday(const std::string& word) const;
  bool IsBibleWord(const std::string& word) const { return _lists.bible.contains(word); }
  bool IsWordOfStory(const std::string& word, int story) const;
  /// The SCOWL size of an accepted word.
  int SizeOf(const std::string& word) const { return _lists.sizes.at(word); }
  /// Whether the word is another with "ED" or "ING" added.
  bool IsVerbForm(const std::string& word) const;

  /// The accepted words and Bible words that `letters` can spell, in row order.
  Words SpelledBy(std::string_view letters) const;
  /// The sorted letters of every word that may stand on a board.
  std::set<std::string> Wheels() const;

 private:
  bool IsPlural(const std::string& word) const;
  bool HasStem(const std::string& word, std::string_view suffix, std::string_view stemEnding = "") const;

  WordLists _lists;
  std::unordered_map<std::string, std::set<std::string>> _anagrams;
};

}  // namespace content::levels
