/*
 * Holds levels to rules on spelling, vocabulary, board and difficulty curve, and collects the
 * faults as sentences instead of throwing. CheckNext remembers the wheels and counts of earlier
 * levels, so it must be called once for each level, in order. CheckTotals then judges the
 * catalogue as a whole from those counts.
 */
#include "content/levels/checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/levels/board_fit.h"
#include "content/levels/curve.h"

namespace content::levels {
namespace {

// Shares of all levels, in percent.
constexpr int kLeastBonusShare = 28;
constexpr int kMostBonusShare = 38;
constexpr int kMostPluralShare = 2;

Words AllWords(const Level& level) {
  Words words = level.Board();
  words.insert(words.end(), level.extras.begin(), level.extras.end());
  return words;
}

bool IsWheel(const std::string& letters) {
  return std::ssize(letters) >= kMinWordLength && std::ssize(letters) <= kMaxWordLength &&
         std::ranges::all_of(letters, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

// Goes by the letters alone: BOX with BOXES counts, and so does SEE with SEES.
bool HasWordAndItsPlural(const Words& board) {
  return std::ranges::any_of(board, [&](const std::string& word) {
    return std::ranges::count(board, word + "S") + std::ranges::count(board, word + "ES") > 0;
  });
}

void CheckSpelling(const Level& level, Faults& faults) {
  std::set<std::string> seen;
  for (const std::string& word : AllWords(level)) {
    if (!CanSpell(level.letters, word)) faults.push_back(word + " cannot be spelled with " + level.letters);
    // One set covers the board and the extras, so a word may not stand in both.
    if (!seen.insert(word).second) faults.push_back(word + " is listed twice");
  }
}

void CheckBoard(const Level& level, Faults& faults) {
  const Words board = level.Board();
  if (std::ssize(board) < kMinBoardWords || std::ssize(board) > kMaxBoardWords) {
    faults.push_back(fmt::format("a board holds {} to {} words", kMinBoardWords, kMaxBoardWords));
    // The checks below need at least one word: back() has no meaning on an empty board, and
    // CellSize does not take one.
    return;
  }
  // Only the last row is tested, which relies on Board() putting a longest word there. Length is
  // enough, as CheckSpelling reports words that the letters cannot make.
  if (board.back().size() != level.letters.size()) faults.push_back("no board word uses all the letters");
  if (const double size = CellSize(board); size < kMinCellSize) {
    faults.push_back(fmt::format("the board's cells would be {:.1f} units, under {}", size, kMinCellSize));
  }
}

void CheckPlaceOnCurve(const Level& level, Faults& faults) {
  const LevelPlan plan = PlanLevel(level.index);
  const auto rows = std::ssize(level.Board());
  // The plan sets upper limits; a level with fewer letters or words passes.
  if (std::ssize(level.letters) > plan.letterCount || rows > plan.wordCount) {
    faults.push_back(
        fmt::format("the curve allows {} letters and {} words here", plan.letterCount, plan.wordCount));
  }
  if (level.index == 0 && !level.extras.empty()) faults.push_back("the first level must have no extra words");
  if (plan.story == 0 && !level.bonus.empty()) faults.push_back("bonus words begin with the second story");
  if (level.index == kStickGuideIndex && rows != kStickGuideRows) {
    faults.push_back(fmt::format("the stick tutorial needs exactly {} rows", kStickGuideRows));
  }
}

}  // namespace

Faults Checker::CheckNext(const Level& level) {
  // Counts even a level that is refused below, so one bad level does not put the following ones
  // out of place.
  const int position = _levelCount++;
  if (level.index != position)
    return {fmt::format("level {} stands in the place of level {}", level.index, position)};
  // The checks below take the letters as given, so a malformed wheel is reported alone and does
  // not enter the counts.
  if (!IsWheel(level.letters)) {
    return {fmt::format("a wheel has {} to {} upper-case letters", kMinWordLength, kMaxWordLength)};
  }
  _bonusLevelCount += !level.bonus.empty();
  _pluralLevelCount += HasWordAndItsPlural(level.Board());

  Faults faults;
  // Sorting makes STOP and POTS the same wheel, OPST. emplace keeps the first entry, so a third
  // such level is also told of the first.
  if (const auto [first, isNew] = _levelOfWheel.emplace(SortedLetters(level.letters), position); !isNew) {
    faults.push_back(fmt::format("level {} has the same letters", first->second));
  }
  CheckSpelling(level, faults);
  CheckVocabulary(level, faults);
  CheckBoard(level, faults);
  CheckPlaceOnCurve(level, faults);
  return faults;
}

Faults Checker::CheckTotals() const {
  // Shares are judged only for a full catalogue, so the divisor below equals kLevelCount.
  if (_levelCount != kLevelCount)
    return {fmt::format("there are {} levels, not {}", _levelCount, kLevelCount)};

  Faults faults;
  // Integer division rounds down: 38.9% counts as 38 and passes, 27.9% counts as 27 and fails.
  const int bonusShare = 100 * _bonusLevelCount / _levelCount;
  if (bonusShare < kLeastBonusShare || bonusShare > kMostBonusShare) {
    faults.push_back(fmt::format("{}% of the levels have a bonus word, not about a third", bonusShare));
  }
  // Multiplying avoids that rounding: 1 board in 40 is 2.5%, and 100 > 80 reports it.
  if (100 * _pluralLevelCount > kMostPluralShare * _levelCount) {
    faults.push_back(fmt::format("{} boards hold both a word and its plural", _pluralLevelCount));
  }
  return faults;
}

void Checker::CheckVocabulary(const Level& level, Faults& faults) const {
  // `isAllowed` is a pointer to a Lexicon method, so one loop serves all three lists. A blocked
  // word gets that complaint alone, whatever list it is in.
  const auto require = [&](const Words& words, auto isAllowed, const char* complaint) {
    for (const std::string& word : words) {
      if (_lexicon.IsBlocked(word)) {
        faults.push_back(word + " is a blocked word");
      } else if (!(_lexicon.*isAllowed)(word)) {
        faults.push_back(word + complaint);
      }
    }
  };
  require(level.answers, &Lexicon::IsEveryday, " is not an everyday word");
  require(level.bonus, &Lexicon::IsBibleWord, " is not a Bible word");
  require(level.extras, &Lexicon::IsAccepted, " is not in the dictionary");

  // The other direction: every accepted word that the wheel can spell must be listed, whether on
  // the board or among the extras.
  const Words listed = AllWords(level);
  for (const std::string& word : _lexicon.SpelledBy(level.letters)) {
    if (_lexicon.IsAccepted(word) && std::ranges::count(listed, word) == 0) {
      faults.push_back(word + " is missing from the extra words");
    }
  }
}

}  // namespace content::levels
