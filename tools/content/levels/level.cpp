/*
 * Turns levels into lines of text and back, and into JSON, and supplies the row order and the
 * sorted-letter keys used to match words with tiles. FormatLevel and ParseLevel must agree on the
 * four fields and their order, or a written line will not read back.
 */
#include "content/levels/level.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "content/base/strings.h"

namespace content::levels {
namespace {

constexpr size_t kFieldCount = 4;

std::vector<Words> SplitFields(std::string_view line) {
  // Starts with one open field, and each bar opens another, so empty fields survive: "0 ACT | ACT
  // CAT | |" gives four, the last two empty.
  std::vector<Words> fields(1);
  for (std::string& word : Split(line, " ")) {
    if (word == "|") {
      fields.emplace_back();
    } else {
      fields.back().push_back(std::move(word));
    }
  }
  return fields;
}

}  // namespace

Words Level::Board() const {
  Words board = answers;
  board.insert(board.end(), bonus.begin(), bonus.end());
  SortAsOnBoard(board);
  return board;
}

void SortAsOnBoard(Words& words) {
  std::ranges::sort(words, [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
}

std::string SortedLetters(std::string_view word) {
  std::string letters(word);
  std::ranges::sort(letters);
  return letters;
}

bool CanSpell(std::string_view letters, std::string_view word) {
  // Repeated letters count separately, so SEE needs two E tiles.
  return std::ranges::includes(SortedLetters(letters), SortedLetters(word));
}

std::string FormatLevel(const Level& level) {
  std::string line = std::to_string(level.index) + ' ' + level.letters;
  for (const Words* field : {&level.answers, &level.bonus, &level.extras}) {
    line += " |";
    for (const std::string& word : *field) line += ' ' + word;
  }
  return line;
}

std::optional<Level> ParseLevel(std::string_view line) {
  const std::vector<Words> fields = SplitFields(line);
  if (fields.size() != kFieldCount || fields[0].size() != 2) return std::nullopt;

  Level level{.letters = fields[0][1], .answers = fields[1], .bonus = fields[2], .extras = fields[3]};
  const std::string& number = fields[0][0];
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level.index);
  // The number must use up its whole token: 12X stops at the X and is refused.
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return level;
}

std::string LevelsToJson(const std::vector<Level>& levels) {
  std::string json = "[";
  for (const Level& level : levels) {
    nlohmann::ordered_json object{{"index", level.index}, {"letters", level.letters}};
    if (!level.bonus.empty()) object["bonus"] = level.bonus;
    object["answers"] = level.answers;
    if (!level.extras.empty()) object["extras"] = level.extras;
    // The first level is recognised by its address and takes no comma before it; an empty
    // catalogue still closes as a valid array.
    json += (&level == &levels.front() ? "\n" : ",\n") + object.dump();
  }
  return json + "\n]\n";
}

}  // namespace content::levels
