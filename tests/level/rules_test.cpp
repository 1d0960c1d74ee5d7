/*
 * Checks the rules of a level as plain calculations, without loading a scene: layouts of board and
 * wheel, targets of hints and sticks, swipes, the reel, combos and payouts. Each test feeds small
 * made-up values to one rule and compares the whole result. Where chance decides, the test runs
 * many seeds and accepts whatever order the rule leaves open.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "level/board/board_layout.h"
#include "level/board/row_progress.h"
#include "level/combo/combo_counter.h"
#include "level/extra/extra_payout.h"
#include "level/props/props_button.h"
#include "level/spin/reel_motion.h"
#include "level/wheel/swipe_path.h"
#include "level/wheel/wheel_layout.h"
#include "support/world_test.h"

namespace {

using namespace testing;
using engine::TimeSpan;

std::vector<RowProgress> Rows(std::initializer_list<const char*> texts) {
  std::vector<RowProgress> rows;
  for (const char* text : texts) rows.push_back(RowProgress::Parse(text));
  return rows;
}

TEST(BoardLayout, FillsOneToThreeColumnsFromTheTop) {
  // Earlier columns are the longer ones: 11 words become 4, 4 and 3.
  const std::pair<int, std::vector<int>> cases[] = {{4, {4}}, {5, {3, 2}}, {10, {5, 5}}, {11, {4, 4, 3}}};
  for (const auto& [words, expected] : cases) {
    const auto layout = BoardLayout::Of(std::vector<std::string>(words, "ARK"), {660, 420});
    std::vector<int> columnLengths;
    for (const engine::Vec2 row : layout.rows) {
      // Rows are listed column by column, so a return to the height of the first row starts a new
      // column.
      if (row.y == layout.rows.front().y) columnLengths.push_back(0);
      ++columnLengths.back();
    }
    EXPECT_EQ(columnLengths, expected) << words;
  }
}

TEST(BoardLayout, IsAsLargeAsFitsAndCentresShortRows) {
  const std::vector<std::string> answers{"ACE", "ARC", "CARE", "RACE", "GRACE"};
  // 4.24 + 0.4 + 5.32 cells across, 3.3 down.
  const auto wide = BoardLayout::Of(answers, {996, 530});
  // Width decides here: 996 / 9.96 is 100, while the height would allow 530 / 3.3, about 160.
  EXPECT_NEAR(wide.cellSize, 100, 0.01);
  // At size 100 four letters are 424 wide and three 316, so ACE starts (424 - 316) / 2 = 54 in.
  // The second column begins at 424 + 40 = 464, and RACE another 54 further, centred on GRACE.
  EXPECT_THAT(wide.rows,
              ElementsAre(IsAt(54, -100), IsAt(54, -215), IsAt(0, -330), IsAt(518, -100), IsAt(464, -215)));
  // Now the height decides: 165 / 3.3 is 50.
  EXPECT_NEAR(BoardLayout::Of(answers, {996, 165}).cellSize, 50, 0.01);
  // However much room there is, cells do not grow past 133.
  EXPECT_EQ(BoardLayout::Of(answers, {9000, 9000}).cellSize, 133);
}

TEST(PropTargets, HintsGiveEveryInitialBeforeAnySecondLetter) {
  auto rows = Rows({"000", "000", "1000"});
  std::vector<int> hinted;
  // The row with the fewest open letters is next, the upper one on a tie. The third row starts
  // with one letter open, so it waits until the others have caught up, and its fourth letter comes
  // last.
  while (const auto row = PropTargets::HintRow(rows)) {
    hinted.push_back(*row);
    rows[*row].Reveal(*rows[*row].FirstHidden());
  }
  EXPECT_THAT(hinted, ElementsAre(0, 1, 0, 1, 2, 0, 1, 2, 2));
}

TEST(PropTargets, AStickIsDealtEvenlyToTheRowsWithRoom) {
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::Seed(seed);
    // Only two letters are hidden, so four of the six are not dealt.
    EXPECT_THAT(PropTargets::StickShares(Rows({"111", "101", "1101"}), 6), ElementsAre(0, 1, 1));
    // The first row has room for one; the other six letters are split evenly.
    EXPECT_THAT(PropTargets::StickShares(Rows({"110", "0000", "0000"}), 7), ElementsAre(1, 3, 3));
    // Chance picks which three of the equal rows get a letter, so their order is left open.
    EXPECT_THAT(PropTargets::StickShares(Rows({"000", "000", "000", "000", "000"}), 3),
                UnorderedElementsAre(0, 0, 1, 1, 1));
  }
}

// Any character but "1" reads as a hidden letter, and the row keeps its length.
TEST(RowProgress, DamageInASaveRevealsNothing) { EXPECT_EQ(RowProgress::Parse("1x2").text(), "100"); }

TEST(WheelLayout, RunsCounterClockwiseFromTheTopAndShrinksCrowdedTiles) {
  const auto four = WheelLayout::Of(4, {400, 400}, 0.3f, 200);
  EXPECT_THAT(four.slots, ElementsAre(IsAt(0, 140), IsAt(-140, 0), IsAt(0, -140), IsAt(140, 0)));
  // The tile is 0.3 of the area: 0.3 x 400. Nine tiles get far less than 0.3 x 1000 so that they
  // do not crowd each other.
  EXPECT_FLOAT_EQ(four.blockSize, 120);
  EXPECT_FLOAT_EQ(WheelLayout::Of(9, {1000, 1000}, 0.3f, 200).blockSize, 149);
}

TEST(SwipePath, UndoesOnlyOverThePreviousTileAndSpellsWithEachTileOnce) {
  SwipePath path;
  // The second 0 is ignored, and so is the later one, as 0 is in the path but not just before its
  // end. The final 2 is the tile before 3 and takes 3 back.
  for (const int tile : {0, 0, 1, 2, 0, 3, 2}) path.Reach(tile);
  EXPECT_THAT(path.tiles(), ElementsAre(0, 1, 2));
  // Each B takes a tile of its own: 0, then 4.
  EXPECT_THAT(SwipePath::Spelling("EBB", "BAELB").tiles(), ElementsAre(2, 0, 4));
}

TEST(Reel, WrapsWithoutAVisibleChangeEvenWhenShorterThanItsView) {
  for (const int prizes : {2, 6}) {
    const ReelStrip strip(prizes, 160, 12, 506);
    for (int cell = 0; cell + prizes < strip.initCount(); ++cell) {
      // Cells one round of prizes apart look the same, which lets the reel jump back by a lap
      // unseen.
      EXPECT_EQ(strip.PrizeOfCell(cell), strip.PrizeOfCell(cell + prizes));
    }
    EXPECT_EQ(strip.PrizeOfCell(3), 0);
    EXPECT_NEAR(strip.Wrapped(strip.ValueOfPrize(1) + 7 * strip.lap()), strip.ValueOfPrize(1), 1e-4);
  }
}

TEST(Reel, KeepsItsTopSpeedAndOvershootsBeforeItRestsOnTheTarget) {
  const ReelMotion motion{.start = 1, .end = 5, .duration = 2};
  // Halfway through, a quarter of the way is done: 1 + 4 x 0.25.
  EXPECT_FLOAT_EQ(motion.SpeedingUp(1), 2);
  // Past the duration the speed stays at the 4 a second reached at its end, giving 5 + 4. Speeding
  // up further would give 10.
  EXPECT_FLOAT_EQ(motion.SpeedingUp(3), 9);
  for (const float resilience : {0.f, 0.25f}) {
    float furthest = 0;
    for (int step = 0; step <= 2000; ++step)
      furthest = std::max(furthest, motion.SlowingDown(step / 1000.f, resilience));
    // The reel runs past its target by the resilience, to 5.25 in the second round, and is back at
    // 5 when the time is up.
    EXPECT_NEAR(furthest, 5 + resilience, 0.01);
    EXPECT_NEAR(motion.SlowingDown(2, resilience), 5, 1e-5);
  }
}

TEST(ComboCounter, CapsTheRunAndEncouragesAfterFiveMisses) {
  // A board word, a wrong word or an extra word to each letter; the last is always a board word.
  const std::pair<std::string, ComboCounter::Praise> cases[] = {
      {"bbb", {3, false}},   {"bbbbbb", {4, false}}, {"bbwb", {1, false}},   {"beb", {2, false}},
      {"wwwwb", {1, false}}, {"wwwwwb", {1, true}},  {"wwwwweb", {1, false}}};
  for (const auto& [words, expected] : cases) {
    ComboCounter counter;
    ComboCounter::Praise praise{};
    for (const char word : words) {
      if (word == 'b') praise = counter.AddCombo(4);
      // A miss ends the run, so "bbwb" is back at 1.
      if (word == 'w') counter.AddFail();
      // An extra word clears the misses but keeps the run: "beb" reaches 2, and "wwwwweb" earns no
      // encouragement.
      if (word == 'e') counter.CleanFail();
    }
    EXPECT_EQ(praise, expected) << words;
  }
}

TEST(ExtraPayout, TheFirstTwoRewardsTakeFiveWordsAndTheRestTen) {
  // The arguments are the words found and the rewards already taken; the result is the new rewards
  // and the words left over.
  EXPECT_EQ(ExtraPayout::Of(4, 0), (ExtraPayout{0, 4}));
  EXPECT_EQ(ExtraPayout::Of(12, 0), (ExtraPayout{2, 2}));
  // One reward was taken, so the next costs 5 and the one after it 10, which uses up all 15.
  EXPECT_EQ(ExtraPayout::Of(15, 1), (ExtraPayout{2, 0}));
  // After the 5, the 7 left do not reach 10 and are kept.
  EXPECT_EQ(ExtraPayout::Of(12, 1), (ExtraPayout{1, 7}));
}

TEST(PropsButton, ShowsHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(PropsButton::TimeText(TimeSpan(0, 59, 30)), "59:30");
  EXPECT_EQ(PropsButton::TimeText(TimeSpan(1, 5, 0)), "01:05:00");
  // Hours are not turned into days.
  EXPECT_EQ(PropsButton::TimeText(TimeSpan(120, 0, 1)), "120:00:01");
}

}  // namespace
