/*
 * Loads the whole Bible text from the `bible` program and resolves references to verses in it. The
 * verses are read once and never change afterwards, so the pointers in a Passage stay valid. Find
 * splits a list into single references and joins what FindRange returns for each; one that cannot
 * be resolved ends in a ContentError.
 */
#include "content/scripture/bible.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>

#include "content/base/program.h"
#include "content/base/strings.h"

namespace content {
namespace {

// clang-format off
/// In the order of the text, and as a reference names them.
constexpr std::string_view kBooks[] = {
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "1 Samuel",
    "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra", "Nehemiah", "Esther", "Job",
    "Psalm", "Proverbs", "Ecclesiastes", "Song of Solomon", "Isaiah", "Jeremiah", "Lamentations", "Ezekiel",
    "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah",
    "Haggai", "Zechariah", "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians",
    "2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 Thessalonians",
    "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James", "1 Peter",
    "2 Peter", "1 John", "2 John", "3 John", "Jude", "Revelation",
};
// clang-format on

constexpr size_t kVerseCount = 31102;

}  // namespace

std::string Verse::Reference() const { return fmt::format("{} {}:{}", book, chapter, number); }

// Thread-safe as a local static; if the constructor throws, the next call tries again.
const Bible& Bible::KingJames() {
  static const Bible bible;
  return bible;
}

Bible::Bible() {
  const RE2 form(R"(\d?[A-Za-z]+(\d+):(\d+) (.*\S)\s*)");
  size_t booksBegun = 0;
  for (const std::string& line : Split(RunProgram({"bible", "-f", "-l0", "Gen1:1-Rev22:21"}), "\n")) {
    Verse verse;
    if (!RE2::FullMatch(line, form, &verse.chapter, &verse.number, &verse.text)) continue;
    // The printed book name is not captured. Each 1:1 marks the start of the next book, so the
    // third one makes the verses Leviticus.
    if (verse.chapter == 1 && verse.number == 1) ++booksBegun;
    // Keeps booksBegun - 1 inside kBooks, also when the output does not open with a 1:1.
    if (booksBegun == 0 || booksBegun > std::size(kBooks)) break;
    verse.book = kBooks[booksBegun - 1];
    _verses.push_back(std::move(verse));
  }
  // Lines that do not match are passed over in silence, so this count is what notices a verse lost
  // that way.
  if (_verses.size() != kVerseCount) throw std::runtime_error("`bible` did not print the King James text");
}

Passage Bible::Find(std::string_view references, const Location& where) const {
  Passage passage;
  for (const std::string& reference : SplitReferences(references)) {
    std::ranges::copy(FindRange(reference, where), std::back_inserter(passage));
  }
  if (passage.empty()) throw ContentError(where, "a reference is missing");
  return passage;
}

Passage Bible::FindRange(const std::string& reference, const Location& where) const {
  // The greedy first group leaves the last number to the chapter: "1 John 3:16" gives "1 John", 3
  // and 16. Three digits at most keep std::stoi in range.
  static const RE2 form(R"((.+) (\d{1,3})(?::(\d{1,3})(?:-(\d{1,3}))?)?)");
  std::string book, first, last;
  int chapter = 0;
  if (!RE2::FullMatch(reference, form, &book, &chapter, &first, &last)) {
    throw ContentError(where, fmt::format("'{}' is not a reference like 'Luke 2:10-12'", reference));
  }

  Passage verses;
  for (const Verse& verse : _verses) {
    if (verse.chapter == chapter && verse.book == book) verses.push_back(&verse);
  }
  const int from = first.empty() ? 1 : std::stoi(first);
  // Without verse numbers the whole chapter is meant, with one just that verse. An unknown book or
  // chapter leaves `verses` empty, and the check below throws.
  const int to = first.empty() ? std::ssize(verses) : last.empty() ? from : std::stoi(last);
  if (from < 1 || to < from || to > std::ssize(verses)) {
    throw ContentError(where, fmt::format("the Bible has no '{}'", reference));
  }
  // Verse n sits at index n - 1: 10-12 copies indexes 9 to 11.
  return {verses.begin() + from - 1, verses.begin() + to};
}

std::vector<std::string> SplitReferences(std::string_view references) {
  std::vector<std::string> list = Split(references, ";");
  for (std::string& reference : list) reference.erase(0, reference.find_first_not_of(' '));
  return list;
}

std::string NumberedText(const Passage& passage, std::string_view separator) {
  std::string text;
  for (const Verse* verse : passage) {
    text += fmt::format("{}[{}] {}", text.empty() ? "" : separator, verse->number, verse->text);
  }
  return text;
}

}  // namespace content
