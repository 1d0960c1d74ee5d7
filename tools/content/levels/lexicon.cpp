/*
 * Indexes words by their sorted letters, so that anagrams share a key, and finds from that index
 * what a set of tiles can spell. The tests of single words read the lists alone. Wheels joins the
 * two, keeping a key when at least one of its words may stand on a board.
 */
#include "content/levels/lexicon.h"

#include <algorithm>

namespace content::levels {
namespace {

constexpr int kEverydaySize = 20;
constexpr int kLargestAdmittedSize = 35;

}  // namespace

Lexicon::Lexicon(WordLists lists) : _lists(std::move(lists)) {
  for (const auto& [word, size] : _lists.sizes) {
    if (!IsBlocked(word)) _anagrams[SortedLetters(word)].insert(word);
  }
  // Bible words go in even if the dictionary lacks or blocks them; the set absorbs a word that
  // comes from both lists.
  for (const auto& [word, stories] : _lists.bible) _anagrams[SortedLetters(word)].insert(word);
}

bool Lexicon::IsAccepted(const std::string& word) const {
  return _lists.sizes.contains(word) && !IsBlocked(word);
}

bool Lexicon::IsEveryday(const std::string& word) const {
  if (!IsAccepted(word) || _lists.otherSpellings.contains(word) || _lists.pruned.contains(word)) return false;
  // Admission skips the plural test and raises the size limit from 20 to 35, but does not override
  // the lists of other spellings and pruned words.
  if (_lists.admitted.contains(word)) return SizeOf(word) <= kLargestAdmittedSize;
  return SizeOf(word) <= kEverydaySize && !IsPlural(word);
}

bool Lexicon::IsWordOfStory(const std::string& word, int story) const {
  const auto found = _lists.bible.find(word);
  return found != _lists.bible.end() && found->second.contains(story);
}

bool Lexicon::IsVerbForm(const std::string& word) const {
  // The variants with E restore a dropped letter: BAKED without ED is BAK, and BAKE once the E is
  // back.
  return HasStem(word, "ED") || HasStem(word, "ED", "E") || HasStem(word, "ING") || HasStem(word, "ING", "E");
}

Words Lexicon::SpelledBy(std::string_view letters) const {
  const std::string tiles = SortedLetters(letters);
  std::set<std::string> found;
  // Each bit of `chosen` picks one tile, so 7 letters give 127 subsets. The tiles are sorted,
  // which makes a subset a ready key for the index.
  for (unsigned chosen = 1; chosen < 1u << tiles.size(); ++chosen) {
    std::string subset;
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
      if (chosen >> tile & 1) subset += tiles[tile];
    }
    if (const auto words = _anagrams.find(subset); words != _anagrams.end()) {
      found.insert(words->second.begin(), words->second.end());
    }
  }
  Words words(found.begin(), found.end());
  SortAsOnBoard(words);
  return words;
}

std::set<std::string> Lexicon::Wheels() const {
  const auto mayStandOnBoard = [this](const std::string& word) {
    return IsEveryday(word) || IsBibleWord(word);
  };
  std::set<std::string> wheels;
  for (const auto& [letters, words] : _anagrams) {
    if (std::ranges::any_of(words, mayStandOnBoard)) wheels.insert(letters);
  }
  return wheels;
}

bool Lexicon::IsPlural(const std::string& word) const {
  return !word.ends_with("SS") && (HasStem(word, "S") || HasStem(word, "ES") || HasStem(word, "IES", "Y"));
}

bool Lexicon::HasStem(const std::string& word, std::string_view suffix, std::string_view stemEnding) const {
  return word.ends_with(suffix) &&
         _lists.sizes.contains(word.substr(0, word.size() - suffix.size()).append(stemEnding));
}

}  // namespace content::levels
