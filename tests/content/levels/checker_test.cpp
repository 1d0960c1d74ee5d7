/*
 * Tests the rules for word-puzzle levels by feeding text lines through ParseLevel into a Checker
 * built on a tiny lexicon. The Checker keeps state between calls: it counts the levels it has been
 * given and compares a level with an earlier one, so the order of CheckNext calls matters. The
 * sizing of boards and the refusal of malformed lines are tested without it.
 */
#include "content/levels/checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/levels/board_fit.h"

namespace content::levels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A word's number alone does not decide its use: TAR and MAR both have 35, yet only the admitted
// TAR may stand on a board. OPT has the same 20 as RAT but is refused there because it is pruned.
Lexicon SmallLexicon() {
  WordLists lists;
  lists.sizes = {{"ACT", 10}, {"CAT", 10}, {"ACTS", 10}, {"CAST", 10}, {"SAT", 10}, {"SCAT", 50},
                 {"ART", 10}, {"RAT", 20}, {"TAR", 35},  {"ARM", 10},  {"RAM", 20}, {"MAR", 35},
                 {"NOW", 10}, {"OWN", 10}, {"WON", 10},  {"TOP", 10},  {"POT", 20}, {"OPT", 20}};
  lists.blocked = {"WON"};
  lists.pruned = {"OPT"};
  lists.admitted = {"TAR"};
  lists.bible = {{"RAM", {kAnyStory}}};
  return Lexicon(lists);
}

/// The faults of `line` when it stands at its own index, after a sound first level.
Faults FaultsOf(std::string_view line) {
  const Lexicon lexicon = SmallLexicon();
  Checker checker(lexicon);
  const Level level = ParseLevel(line).value();
  const Level first = ParseLevel("0 ACT | ACT CAT | |").value();
  // Each call moves the Checker on by one place, so level 9 needs nine calls before it. Their
  // faults are dropped, since a level numbered 0 is wrong in the later places.
  for (int index = 0; index < level.index; ++index) checker.CheckNext(first);
  return checker.CheckNext(level);
}

TEST(LevelChecker, PassesSoundLevels) {
  // The four fields hold index and letters, board words, bonus words and extra words. Level 1
  // passes without listing WON, which its letters spell, because that word is blocked.
  for (const char* line : {"0 TCA | ACT CAT | |", "2 ART | ART RAT TAR | |", "1 NOW | NOW OWN | |",
                           "5 AMR | ARM | RAM | MAR", "9 ACST | CAT SAT CAST | | ACT ACTS SCAT"}) {
    EXPECT_THAT(FaultsOf(line), IsEmpty()) << line;
  }
}

TEST(LevelChecker, NamesEachBrokenRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 ART | ART RAT | | TAR", "the first level must have no extra words"},
      {"1 art | ART RAT | | TAR", "upper-case"},
      {"1 TAC | ACT CAT | |", "level 0 has the same letters"},
      {"1 ART | ART CAT | | RAT TAR", "CAT cannot be spelled"},
      {"1 ART | ART RAT | | RAT TAR", "RAT is listed twice"},
      {"1 ART | ART RAT | |", "TAR is missing from the extra words"},
      {"1 ART | ART RAT | | TAR TRA", "TRA is not in the dictionary"},
      {"1 ART | ART | | RAT TAR", "a board holds 2 to 15 words"},
      {"1 ART | ART RAT TAR | |", "the curve allows 3 letters and 2 words"},
      {"1 NOW | NOW OWN | | WON", "WON is a blocked word"},
      {"1 OPT | OPT TOP | | POT", "OPT is not an everyday word"},
      {"1 AMR | ARM MAR | | RAM", "MAR is not an everyday word"},
      {"1 AMR | ARM | RAM | MAR", "bonus words begin with the second story"},
      {"5 AMR | RAM | ARM | MAR", "ARM is not a Bible word"},
      {"9 ACST | ACT ACTS | | CAT SAT CAST SCAT", "ACTS is not an everyday word"},
      {"9 ACST | ACT CAT | | SAT ACTS CAST SCAT", "no board word uses all the letters"},
      {"35 ACST | ACT CAT SAT CAST | | ACTS SCAT", "exactly 5 rows"},
  };
  // Contains leaves room for other faults that the same line may cause.
  for (const auto& [line, fault] : cases) EXPECT_THAT(FaultsOf(line), Contains(HasSubstr(fault))) << line;
}

TEST(LevelChecker, WantsEveryLevelInItsPlace) {
  const Lexicon lexicon = SmallLexicon();
  Checker checker(lexicon);
  EXPECT_THAT(checker.CheckNext(ParseLevel("1 ACT | ACT CAT | |").value()),
              Contains(HasSubstr("place of level 0")));
  EXPECT_THAT(checker.CheckTotals(), Contains(HasSubstr("1 levels, not 1696")));
}

TEST(LevelChecker, ThreeColumnsHoldSixteenCellsAcross) {
  // Twelve words make three columns of four; the last one holds FIVES three times and SEVENTH.
  Words board(8, "FOUR");
  board.insert(board.end(), {"FIVES", "FIVES", "FIVES", "SEVENTH"});
  EXPECT_GE(CellSize(board), kMinCellSize);  // Columns of 4, 4 and 7.

  board.insert(board.begin(), 3, "FIVES");
  // The new words went in ahead of shorter ones. Once sorted, the fifteen words fall five to a
  // column, the second being three FOURs and two FIVES, which makes 4 + 5 + 7 = 16 cells.
  SortAsOnBoard(board);
  EXPECT_NEAR(CellSize(board), 36.18, 0.01);  // 4, 5 and 7.

  std::fill_n(board.begin(), 8, "FIVES");
  EXPECT_LT(CellSize(board), kMinCellSize);  // 5, 5 and 7.
}

TEST(LevelLine, RefusesMalformedLines) {
  // In turn: three fields, no index, an index with a letter behind it, and five fields with no
  // words.
  for (const char* line :
       {"0 ACT | ACT CAT |", "ACT | ACT CAT | |", "0x ACT | ACT CAT | |", "0 ACT | | | |"}) {
    EXPECT_EQ(ParseLevel(line), std::nullopt) << line;
  }
}

}  // namespace
}  // namespace content::levels
