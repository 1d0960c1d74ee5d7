/*
 * Writes the generated levels to levels.txt and reads them back through Checker. Writing checks
 * nothing itself; reading stops with an error at the first line that does not parse or has faults.
 */
#include "content/levels/catalogue.h"

#include <fmt/format.h>

#include "content/base/error.h"
#include "content/base/files.h"
#include "content/base/lines.h"
#include "content/levels/checker.h"
#include "content/levels/curve.h"
#include "content/levels/generator.h"

namespace content::levels {
namespace {

constexpr const char* kFileName = "levels.txt";
constexpr const char* kHeading =
    "# Made by `vellumark-content levels`. Saved games depend on these lines: see README.md.\n"
    "# index letters | answers | bonus words | extra words\n";

void ThrowIfAny(const Faults& faults, const Location& where) {
  if (!faults.empty()) throw ContentError(where, fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

void WriteCatalogue(const std::filesystem::path& folder) {
  std::string text = kHeading;
  int story = -1;
  for (const Level& level : GenerateLevels(Lexicon(WordLists::Load(folder)))) {
    // Starting from -1 gives the first level a heading too, and story 0 is headed "Story 1". The
    // count goes up by one at each change, so the levels must come in story order.
    if (StoryOf(level.index) != story) text += fmt::format("\n# Story {}\n", ++story + 1);
    text += FormatLevel(level) + '\n';
  }
  WriteFile(folder / kFileName, text);
}

std::vector<Level> ReadCatalogue(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  const Lexicon lexicon(WordLists::Load(folder));
  // Keeps a reference to the lexicon and counts the levels, so it needs them in file order.
  Checker checker(lexicon);
  std::vector<Level> levels;
  for (const auto& [number, text] : ReadLines(file)) {
    std::optional<Level> level = ParseLevel(text);
    if (!level)
      throw ContentError({file, number}, "expected: index letters | answers | bonus words | extra words");
    ThrowIfAny(checker.CheckNext(*level), {file, number});
    levels.push_back(std::move(*level));
  }
  ThrowIfAny(checker.CheckTotals(), {file});
  return levels;
}

}  // namespace content::levels
