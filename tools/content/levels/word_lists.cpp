/*
 * Loads the installed dictionary and our own lists as upper-case words. Both go through AsTiles,
 * but a dictionary word that does not fit the tiles is dropped in silence, while one in our lists
 * stops the load with its file and line. The order of reading the dictionary matters, as the first
 * entry for a word is the one that stays.
 */
#include "content/levels/word_lists.h"

#include <optional>

#include "content/base/error.h"
#include "content/base/lines.h"
#include "content/base/strings.h"
#include "content/levels/curve.h"
#include "content/levels/level.h"

namespace content::levels {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScowlFolder = "/usr/share/dict/scowl";
// Must stay ascending: a word in both the 10 and the 35 list of a spelling is then kept as 10.
constexpr int kScowlSizes[] = {10, 20, 35, 40, 50, 55, 60};
constexpr const char* kBoardSpellings[] = {"english", "american"};
constexpr const char* kOtherSpellings[] = {"british", "british_z", "variant_1", "british_variant_1"};
constexpr std::pair<std::string_view, std::string_view> kAccents[] = {
    {"á", "a"}, {"â", "a"}, {"ä", "a"}, {"ç", "c"}, {"è", "e"}, {"é", "e"}, {"ê", "e"},
    {"ï", "i"}, {"ñ", "n"}, {"ó", "o"}, {"ô", "o"}, {"ö", "o"}, {"û", "u"}, {"ü", "u"}};

/// A lower-case word as the tiles spell it; nothing if it is too short or long, a name or a possessive.
std::optional<std::string> AsTiles(std::string word) {
  // Accents go before the length test, because an accented letter takes two bytes in UTF-8:
  // "fiancée" has 8 bytes but fills 7 tiles.
  for (const auto& [accented, plain] : kAccents) {
    for (size_t at; (at = word.find(accented)) != std::string::npos;)
      word.replace(at, accented.size(), plain);
  }
  if (std::ssize(word) < kMinWordLength || std::ssize(word) > kMaxWordLength) return std::nullopt;
  for (char& letter : word) {
    if (letter < 'a' || letter > 'z') return std::nullopt;
    letter += 'A' - 'a';
  }
  return word;
}

std::string ListedWord(const std::string& word, const Location& where) {
  if (auto tiles = AsTiles(word)) return *tiles;
  throw ContentError(where, '"' + word + "\" is not a word of 3 to 7 lower-case letters");
}

std::set<std::string> ReadList(const fs::path& file) {
  std::set<std::string> words;
  for (const auto& [number, text] : ReadLines(file)) words.insert(ListedWord(text, {file, number}));
  return words;
}

int StoryOfLabel(const std::string& label, const Location& where) {
  if (label == "any:") return kAnyStory;
  for (int story = 0; story < kStoryCount; ++story) {
    // Labels count from 1 and stories from 0: "1:" gives 0, "40:" gives 39, and "41:" falls
    // through to the error.
    if (label == std::to_string(story + 1) + ':') return story;
  }
  throw ContentError(where, "a line starts with a story's number or \"any\", and a colon");
}

std::map<std::string, std::set<int>> ReadBibleWords(const fs::path& file) {
  std::map<std::string, std::set<int>> bible;
  for (const auto& [number, text] : ReadLines(file)) {
    const Words words = Split(text, " ");
    const int story = StoryOfLabel(words.front(), {file, number});
    // A word that stands on several lines gathers the stories of them all.
    for (size_t i = 1; i < words.size(); ++i) bible[ListedWord(words[i], {file, number})].insert(story);
  }
  return bible;
}

/// Adds the words of one spelling that `sizes` lacks, and returns them.
Words ReadScowl(const std::string& spelling, std::map<std::string, int>& sizes) {
  Words added;
  for (const int size : kScowlSizes) {
    const fs::path file = fs::path(kScowlFolder) / (spelling + "-words." + std::to_string(size));
    for (const Line& line : ReadLines(file)) {
      const auto word = AsTiles(line.text);
      // emplace leaves an existing entry alone, so a word known from an earlier spelling or size
      // keeps its old size and is not reported as added.
      if (word && sizes.emplace(*word, size).second) added.push_back(*word);
    }
  }
  return added;
}

}  // namespace

WordLists WordLists::Load(const fs::path& folder) {
  WordLists lists;
  // The board spellings must come first. Otherwise a word that both groups share would count as an
  // other spelling and could not be an answer.
  for (const char* spelling : kBoardSpellings) ReadScowl(spelling, lists.sizes);
  for (const char* spelling : kOtherSpellings) {
    for (const std::string& word : ReadScowl(spelling, lists.sizes)) lists.otherSpellings.insert(word);
  }
  lists.blocked = ReadList(folder / "blocked.txt");
  lists.pruned = ReadList(folder / "pruned.txt");
  lists.admitted = ReadList(folder / "admitted.txt");
  lists.bible = ReadBibleWords(folder / "bible.txt");
  return lists;
}

}  // namespace content::levels
