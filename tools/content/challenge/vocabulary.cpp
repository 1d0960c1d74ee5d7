/*
 * Loads the word lists and studies the whole Bible once, then answers what a blank needs to know:
 * a word's kind, its frequency, its rivals, and whether a run of words stands in some verse.
 * Verses are cut into tokens, which feed the set of Bible words, the neighbours seen beside each
 * listed word, and the digests of wordings. Wordings are kept only as sorted digests, so finding
 * the verse behind one means scanning the text again. Avoided words, phrases, roots and Bible
 * words are compared in lower case, while the words in a kind's groups are compared as written.
 */
#include "content/challenge/vocabulary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "content/base/lines.h"
#include "content/base/strings.h"
#include "content/scripture/bible.h"

namespace content {
namespace {

// Apostrophes and hyphens belong to the word, so "God's" stays one token. The unsigned parameter
// keeps isalpha within its permitted range.
bool IsInWord(unsigned char letter) { return std::isalpha(letter) || letter == '\'' || letter == '-'; }

/// All punctuation is alike to the grammar of the word beside it.
std::string_view AsNeighbour(std::string_view token) { return IsInWord(token.front()) ? token : "."; }

std::string Lowered(std::string_view text) {
  std::string lowered;
  for (const unsigned char letter : text) lowered += std::tolower(letter);
  return lowered;
}

}  // namespace

// A run of word characters makes one token, any other character but a space makes one by itself:
// "he said, Go" gives "he", "said", "," and "Go". The tokens are views into `text`, which must
// outlive them.
std::vector<std::string_view> Tokenize(std::string_view text) {
  std::vector<std::string_view> tokens;
  while (!text.empty()) {
    // At a stop or a space the run has length 0; taking at least 1 is what moves the loop on.
    const size_t length = std::max<size_t>(std::ranges::find_if_not(text, IsInWord) - text.begin(), 1);
    if (text.front() != ' ') tokens.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return tokens;
}

std::vector<std::string_view> WordsOf(const std::vector<std::string_view>& tokens) {
  std::vector<std::string_view> words;
  std::ranges::copy_if(tokens, std::back_inserter(words),
                       [](std::string_view token) { return IsInWord(token.front()); });
  return words;
}

bool WordKind::Holds(std::string_view word) const {
  return std::ranges::any_of(groups,
                             [&](const Synonyms& group) { return std::ranges::count(group, word) > 0; });
}

// A word is its own synonym even if this kind does not list it.
bool WordKind::AreSynonyms(std::string_view one, std::string_view other) const {
  return one == other || std::ranges::any_of(groups, [&](const Synonyms& group) {
           return std::ranges::count(group, one) > 0 && std::ranges::count(group, other) > 0;
         });
}

Vocabulary::Vocabulary(const std::filesystem::path& folder) {
  for (const Line& line : ReadLines(folder / "avoided.txt")) {
    for (const std::string& word : Split(line.text, " ")) _avoided.insert(Lowered(word));
  }
  for (const Line& line : ReadLines(folder / "phrases.txt")) {
    for (const std::string& phrase : Split(line.text, "|")) _phrases.insert(Lowered(phrase));
  }
  // Must come before ReadKinds, which checks each word against the Bible words gathered here and
  // would otherwise reject the first one.
  StudyBible();
  ReadKinds(folder / "kinds.txt");
  ReadRoots(folder / "roots.txt");
}

void Vocabulary::ReadKinds(const std::filesystem::path& file) {
  for (const auto& [number, text] : ReadLines(file)) {
    const Location where(file, number);
    const size_t colon = text.find(": ");
    if (colon == std::string::npos || colon == 0)
      throw ContentError(where,
                         "expected a kind's name, a colon and its words, as in \"birds: doves ravens\"");
    const std::string name = text.substr(0, colon);
    // A kind may be spread over several lines: a name seen before adds to the same kind.
    auto kind = std::ranges::find(_kinds, name, &WordKind::name);
    if (kind == _kinds.end()) kind = _kinds.insert(kind, WordKind{name, {}});
    // Entries refer to kinds by index, which stays right when _kinds grows and its elements move.
    const size_t index = kind - _kinds.begin();
    // Spaces part the groups and slashes part synonyms within one: "doves/pigeons ravens" is two
    // groups.
    for (const std::string& group : Split(text.substr(colon + 2), " ")) {
      for (const std::string& word : Split(group, "/")) {
        if (kind->Holds(word))
          throw ContentError(where, fmt::format("'{}' is listed twice in {}", word, name));
        if (!IsBibleWord(word))
          throw ContentError(where, fmt::format("'{}' is no word of the Bible's", word));
        // A word may belong to several kinds; their order here matters, as KindOf answers with the
        // first.
        _entries[word].kinds.push_back(index);
      }
      kind->groups.push_back(Split(group, "/"));
    }
  }
  // The company each word keeps, for the proposals.
  for (const Verse& verse : Bible::KingJames().verses()) {
    const std::vector<std::string_view> tokens = Tokenize(verse.text);
    // Starts at the second token and stops before the last, so that both neighbours exist. A word
    // that opens a verse, or ends it without a stop, is therefore not counted.
    for (size_t i = 1; i + 1 < tokens.size(); ++i) {
      const auto found = _entries.find(tokens[i]);
      if (found == _entries.end()) continue;
      Entry& entry = found->second;
      ++entry.frequency;
      // `follows` holds what stands before the word and `precedes` what stands after it, with
      // every stop entered as ".".
      entry.follows.insert(AsNeighbour(tokens[i - 1]));
      entry.precedes.insert(AsNeighbour(tokens[i + 1]));
    }
  }
}

void Vocabulary::ReadRoots(const std::filesystem::path& file) {
  // A line is one family; its number serves only to tell families apart.
  size_t family = 0;
  for (const auto& [number, text] : ReadLines(file)) {
    for (const std::string& word : Split(text, " ")) {
      if (!_roots.emplace(Lowered(word), family).second)
        throw ContentError({file, number}, fmt::format("'{}' is in two families", word));
    }
    ++family;
  }
}

void Vocabulary::StudyBible() {
  for (const Verse& verse : Bible::KingJames().verses()) StudyVerse(Tokenize(verse.text));
  // unique drops only adjacent repeats, and the binary search in HasWording needs the order too.
  std::ranges::sort(_wordings);
  _wordings.erase(std::unique(_wordings.begin(), _wordings.end()), _wordings.end());
}

void Vocabulary::StudyVerse(const std::vector<std::string_view>& tokens) {
  for (const std::string_view token : tokens) _bibleWords.insert(Lowered(token));
  // The words alone, as a reader who passes over the stops takes them.
  const std::vector<std::string_view> words = WordsOf(tokens);
  // A verse of exactly kWordingLength words gives one wording and a shorter one none; no wording
  // runs across two verses. Adding on the left avoids an unsigned underflow for short verses.
  for (size_t i = 0; i + kWordingLength <= words.size(); ++i)
    _wordings.push_back(WordingDigest(std::span(words).subspan(i, kWordingLength)));
}

bool Vocabulary::IsAvoided(std::string_view word) const { return _avoided.contains(Lowered(word)); }

bool Vocabulary::IsPhrase(std::string_view first, std::string_view second) const {
  // The words are joined by a single space, so a phrase in phrases.txt has to be spaced the same
  // way to match.
  return _phrases.contains(Lowered(fmt::format("{} {}", first, second)));
}

// Counts only places with a token on either side, so 0 can also mean a listed word that was never
// met in such a place.
int Vocabulary::Frequency(std::string_view word) const {
  const auto found = _entries.find(word);
  return found == _entries.end() ? 0 : found->second.frequency;
}

// Words in no family share no root, not even a word with itself.
bool Vocabulary::ShareRoot(std::string_view one, std::string_view other) const {
  const auto first = _roots.find(Lowered(one));
  const auto second = _roots.find(Lowered(other));
  return first != _roots.end() && second != _roots.end() && first->second == second->second;
}

const WordKind* Vocabulary::FindKind(std::string_view name) const {
  const auto found = std::ranges::find(_kinds, name, &WordKind::name);
  return found == _kinds.end() ? nullptr : &*found;
}

const WordKind* Vocabulary::KindOf(std::string_view word) const {
  const auto found = _entries.find(word);
  // front() is sound because ReadKinds, which alone creates entries, gives each one a kind at
  // once.
  return found == _entries.end() ? nullptr : &_kinds[found->second.kinds.front()];
}

// Offers at most one word from each group of the word's kind, so no two rivals come from the same
// group. `before` and `after` must not be empty, as their first character is read.
std::vector<std::string> Vocabulary::Rivals(std::string_view before, std::string_view word,
                                            std::string_view after,
                                            const std::vector<std::string_view>& context) const {
  const WordKind* kind = KindOf(word);
  if (!kind) return {};
  // One taken word rules out its whole group: a synonym of the answer, or of a word in the
  // context, would be no fair rival.
  const auto isTaken = [&](const std::string& other) {
    return other == word || std::ranges::count(context, other) > 0;
  };
  const auto fits = [&](const std::string& other) {
    // Each word in a group was given an entry by ReadKinds, so the lookup needs no test.
    const Entry& entry = _entries.find(other)->second;
    // The two sides are tested apart: a word seen in "the X." and in "a X of" fits "the _ of",
    // though the Bible may never have all three together.
    return entry.follows.contains(AsNeighbour(before)) && entry.precedes.contains(AsNeighbour(after));
  };

  std::vector<std::string> rivals;
  for (const WordKind::Synonyms& synonyms : kind->groups) {
    if (std::ranges::any_of(synonyms, isTaken)) continue;
    // The first synonym that fits is taken, in the order of kinds.txt; a group with none that fits
    // adds nothing.
    if (const auto rival = std::ranges::find_if(synonyms, fits); rival != synonyms.end())
      rivals.push_back(*rival);
  }
  return rivals;
}

bool Vocabulary::IsBibleWord(std::string_view word) const { return _bibleWords.contains(Lowered(word)); }

bool Vocabulary::HasWording(std::span<const std::string_view> words) const {
  return std::ranges::binary_search(_wordings, WordingDigest(words));
}

const Verse* Vocabulary::FindWording(std::span<const std::string_view> words) const {
  // The quick search in the sorted digests spares a scan of the whole Bible for wordings it does
  // not have.
  if (words.size() != kWordingLength || !HasWording(words)) return nullptr;
  // Computed before the loop, where `words` comes to mean the words of the verse at hand.
  const uint64_t digest = WordingDigest(words);
  for (const Verse& verse : Bible::KingJames().verses()) {
    const std::vector<std::string_view> words = WordsOf(Tokenize(verse.text));
    for (size_t i = 0; i + kWordingLength <= words.size(); ++i) {
      // Matches by digest, not by letters, and returns the earliest verse in the Bible's order.
      if (WordingDigest(std::span(words).subspan(i, kWordingLength)) == digest) return &verse;
    }
  }
  return nullptr;
}

uint64_t WordingDigest(std::span<const std::string_view> words) {
  // FNV-1a over the lowered words; a collision only refuses a wrong answer that might have served.
  uint64_t digest = 14695981039346656037ULL;
  for (const std::string_view part : words) {
    // Case makes no difference, and any stop counts as ".".
    for (const unsigned char letter : AsNeighbour(part))
      digest = (digest ^ std::tolower(letter)) * 1099511628211ULL;
    // The space closes each word, so that "in to" and "into" get different digests.
    digest = (digest ^ ' ') * 1099511628211ULL;
  }
  return digest;
}

}  // namespace content
