#include "content/challenge/vocabulary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "content/base/lines.h"
#include "content/base/strings.h"
#include "content/scripture/bible.h"

namespace content {
namespace {

bool IsInWord(unsigned char letter) { return std::isalpha(letter) || letter == '\'' || letter == '-'; }

/// All punctuation is alike to the grammar of the word beside it.
std::string_view AsNeighbour(std::string_view token) { return IsInWord(token.front()) ? token : "."; }

std::string Lowered(std::string_view text) {
  std::string lowered;
  for (const unsigned char letter : text) lowered += std::tolower(letter);
  return lowered;
}

}  // namespace

std::vector<std::string_view> Tokenize(std::string_view text) {
  std::vector<std::string_view> tokens;
  while (!text.empty()) {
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

Vocabulary::Vocabulary(const std::filesystem::path& folder) {
  ReadClasses(folder / "words.txt");
  for (const Line& line : ReadLines(folder / "avoided.txt")) {
    for (const std::string& word : Split(line.text, " ")) _avoided.insert(Lowered(word));
  }
  for (const Line& line : ReadLines(folder / "phrases.txt")) {
    for (const std::string& phrase : Split(line.text, "|")) _phrases.insert(Lowered(phrase));
  }
  StudyBible();
}

void Vocabulary::ReadClasses(const std::filesystem::path& file) {
  for (const auto& [number, text] : ReadLines(file)) {
    WordClass wordClass;
    for (const std::string& group : Split(text, " ")) {
      wordClass.push_back(Split(group, "/"));
      for (const std::string& word : wordClass.back()) {
        if (!_entries.emplace(word, Entry{_classes.size()}).second) {
          throw ContentError({file, number}, fmt::format("'{}' is listed twice", word));
        }
      }
    }
    _classes.push_back(std::move(wordClass));
  }
}

void Vocabulary::StudyBible() {
  for (const Verse& verse : Bible::KingJames().verses()) StudyVerse(Tokenize(verse.text));
  std::ranges::sort(_wordings);
  _wordings.erase(std::unique(_wordings.begin(), _wordings.end()), _wordings.end());
}

void Vocabulary::StudyVerse(const std::vector<std::string_view>& tokens) {
  for (const std::string_view token : tokens) _bibleWords.insert(Lowered(token));
  // The words alone, too, as a reader who passes over the stops takes them.
  const std::vector<std::string_view> words = WordsOf(tokens);
  for (size_t i = 1; i + 1 < words.size(); ++i)
    _wordings.push_back(WordingDigest(words[i - 1], words[i], words[i + 1]));
  for (size_t i = 1; i + 1 < tokens.size(); ++i) {
    _wordings.push_back(WordingDigest(tokens[i - 1], tokens[i], tokens[i + 1]));
    const auto found = _entries.find(tokens[i]);
    if (found == _entries.end()) continue;
    Entry& entry = found->second;
    ++entry.frequency;
    entry.follows.insert(AsNeighbour(tokens[i - 1]));
    entry.precedes.insert(AsNeighbour(tokens[i + 1]));
  }
}

bool Vocabulary::IsAvoided(std::string_view word) const { return _avoided.contains(Lowered(word)); }

bool Vocabulary::IsPhrase(std::string_view first, std::string_view second) const {
  return _phrases.contains(Lowered(fmt::format("{} {}", first, second)));
}

int Vocabulary::Frequency(std::string_view word) const {
  const auto found = _entries.find(word);
  return found == _entries.end() ? 0 : found->second.frequency;
}

std::vector<std::string> Vocabulary::Rivals(std::string_view before, std::string_view word,
                                            std::string_view after,
                                            const std::vector<std::string_view>& context) const {
  const auto found = _entries.find(word);
  if (found == _entries.end()) return {};
  const auto isTaken = [&](const std::string& other) {
    return other == word || std::ranges::count(context, other) > 0;
  };
  const auto fits = [&](const std::string& other) {
    const Entry& entry = _entries.at(other);
    return entry.follows.contains(AsNeighbour(before)) && entry.precedes.contains(AsNeighbour(after)) &&
           !HasWording(before, other, after);
  };

  std::vector<std::string> rivals;
  for (const Synonyms& synonyms : _classes[found->second.wordClass]) {
    if (std::ranges::any_of(synonyms, isTaken)) continue;
    if (const auto rival = std::ranges::find_if(synonyms, fits); rival != synonyms.end())
      rivals.push_back(*rival);
  }
  return rivals;
}

bool Vocabulary::IsBibleWord(std::string_view word) const { return _bibleWords.contains(Lowered(word)); }

bool Vocabulary::HasWording(std::string_view before, std::string_view word, std::string_view after) const {
  return std::ranges::binary_search(_wordings, WordingDigest(before, word, after));
}

const Verse* Vocabulary::FindWording(std::string_view before, std::string_view word,
                                     std::string_view after) const {
  if (!HasWording(before, word, after)) return nullptr;
  const uint64_t digest = WordingDigest(before, word, after);
  for (const Verse& verse : Bible::KingJames().verses()) {
    const std::vector<std::string_view> tokens = Tokenize(verse.text);
    for (const std::vector<std::string_view>& run : {tokens, WordsOf(tokens)}) {
      for (size_t i = 1; i + 1 < run.size(); ++i) {
        if (WordingDigest(run[i - 1], run[i], run[i + 1]) == digest) return &verse;
      }
    }
  }
  return nullptr;
}

uint64_t WordingDigest(std::string_view before, std::string_view word, std::string_view after) {
  // FNV-1a over the lowered words; a collision only refuses a wrong answer that might have served.
  uint64_t digest = 14695981039346656037ULL;
  for (const std::string_view part : {AsNeighbour(before), word, AsNeighbour(after)}) {
    for (const unsigned char letter : part) digest = (digest ^ std::tolower(letter)) * 1099511628211ULL;
    digest = (digest ^ ' ') * 1099511628211ULL;
  }
  return digest;
}

}  // namespace content
