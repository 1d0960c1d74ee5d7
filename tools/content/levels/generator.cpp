/*
 * Makes the catalogue greedily, level by level from index 0. The lexicon's letter sets become
 * wheels once; for each level the remaining wheels that suit its plan are drafted in turn, and the
 * cheapest draft wins and takes its wheel out of the pool. Cost adds up how stale, rare or odd the
 * words are and how far the board misses its plan. Finishing a level records its words in two
 * histories that raise their cost in later drafts, so the order of making levels shapes the
 * result.
 */
#include "content/levels/generator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "content/levels/board_fit.h"
#include "content/levels/curve.h"
#include "content/levels/word_history.h"

namespace content::levels {
namespace {

// What counts against a draft, on the scale of WordHistory::Staleness.
constexpr int kVerbFormCost = 35;
constexpr int kShortestWordCost = 25;
constexpr int kCostPerScowlSize = 1;
constexpr int kBeginnerCostPerScowlSize = 4;
constexpr int kBonusRepeatFactor = 12;
constexpr int kGeneralBonusCost = 500;
constexpr int kBorrowedBonusCost = 2000;
constexpr int kMissingWordCost = 350;
/// Players expect plain words to be on the board, so a wheel should not spell many more than the board holds.
constexpr int kLeftOverWordCost = 8;

constexpr int kBeginnerLevels = 64;
/// A board after the beginner levels may fall this far short of its plan, for the sake of better words.
constexpr int kMostMissingWords = 2;

/// A word that may stand on a wheel's board, with what it costs whatever the level.
struct Candidate {
  std::string word;
  int scowlSize;
  int formCost;
};

/// A set of letters and what it spells.
struct Wheel {
  std::string letters;
  Words accepted;
  Words bibleWords;
  std::vector<Candidate> everyday;
};

// The cost comes first because the defaulted comparison follows member order: the lowest cost
// wins, and equal costs fall back to the alphabet, which keeps the result repeatable.
struct Choice {
  int cost;
  std::string word;

  auto operator<=>(const Choice&) const = default;
};

/// A board being put together, and what counts against it.
struct Draft {
  Words board;
  Words bonus;
  int cost = 0;

  bool Has(const std::string& word) const { return std::ranges::find(board, word) != board.end(); }

  // Keeps the board in row order, so that back() is one of its longest words, as
  // AddWordOfAllLetters needs.
  void Add(const Choice& choice) {
    board.push_back(choice.word);
    SortAsOnBoard(board);
    cost += choice.cost;
  }
};

Wheel MakeWheel(const std::string& letters, const Lexicon& lexicon) {
  Wheel wheel;
  wheel.letters = letters;
  for (const std::string& word : lexicon.SpelledBy(letters)) {
    if (lexicon.IsAccepted(word)) wheel.accepted.push_back(word);
    if (lexicon.IsBibleWord(word)) wheel.bibleWords.push_back(word);
    if (!lexicon.IsEveryday(word)) continue;
    const int formCost = (lexicon.IsVerbForm(word) ? kVerbFormCost : 0) +
                         (word.size() == kMinWordLength ? kShortestWordCost : 0);
    wheel.everyday.push_back({word, lexicon.SizeOf(word), formCost});
  }
  return wheel;
}

/// Whether the board can still be finished at a readable size, if need be with the shortest of words.
bool LeavesRoom(Words board, const std::string& word, int wordCount) {
  board.push_back(word);
  // The caller stops at wordCount rows, so this only pads: a plan of 5 with 2 rows set and a third
  // on trial gets two rows of AAA.
  board.resize(wordCount, std::string(kMinWordLength, 'A'));
  SortAsOnBoard(board);
  return CellSize(board) >= kMinCellSize;
}

/// Deals out the wheels, one to a level, in the order of play.
class Generator {
 public:
  explicit Generator(const Lexicon& lexicon) : _lexicon(lexicon) {
    for (const std::string& letters : lexicon.Wheels()) _wheels.push_back(MakeWheel(letters, lexicon));
  }

  Level Make(const LevelPlan& plan) {
    std::optional<Draft> best;
    auto bestWheel = _wheels.end();
    for (auto wheel = _wheels.begin(); wheel != _wheels.end(); ++wheel) {
      if (!Suits(*wheel, plan)) continue;
      std::optional<Draft> draft = DraftBoard(*wheel, plan);
      if (draft && (!best || draft->cost < best->cost)) {
        best = std::move(draft);
        bestWheel = wheel;
      }
    }
    if (!best) throw std::runtime_error("no wheel is left for level " + std::to_string(plan.index));

    // Comes before the erase, which invalidates bestWheel.
    const Level level = Finish(*best, *bestWheel, plan.index);
    _wheels.erase(bestWheel);
    return level;
  }

 private:
  // With 7 planned words, level 63 needs all 7, while level 64 makes do with 5.
  static int FewestWords(const LevelPlan& plan) {
    return plan.wordCount - (plan.index < kBeginnerLevels ? 0 : kMostMissingWords);
  }

  // A cheap test before drafting. A planned bonus word counts as one more row, since it need not
  // be an everyday word. The first level wants exactly as many accepted words as rows, so that its
  // board uses them up and leaves no extras.
  static bool Suits(const Wheel& wheel, const LevelPlan& plan) {
    const bool teachesTheSwipe = plan.index == 0;
    return std::ssize(wheel.letters) == plan.letterCount &&
           std::ssize(wheel.everyday) + plan.hasBonus >= FewestWords(plan) &&
           (!teachesTheSwipe || std::ssize(wheel.accepted) == plan.wordCount);
  }

  std::optional<Draft> DraftBoard(const Wheel& wheel, const LevelPlan& plan) const {
    Draft draft;
    if (plan.hasBonus) {
      if (wheel.bibleWords.empty()) return std::nullopt;
      draft.Add(ChooseBonus(wheel, plan));
      draft.bonus = draft.board;
    }
    const std::vector<Choice> choices = RankAnswers(wheel, plan);
    if (!AddWordOfAllLetters(draft, choices, wheel.letters.size())) return std::nullopt;
    for (const Choice& choice : choices) {
      if (std::ssize(draft.board) == plan.wordCount) break;
      // The bonus word may be an everyday word too, hence the test for duplicates. A word that
      // would shrink the cells too far is passed over, and a costlier but shorter one may still
      // fit.
      if (!draft.Has(choice.word) && LeavesRoom(draft.board, choice.word, plan.wordCount)) draft.Add(choice);
    }

    const int count = static_cast<int>(draft.board.size());
    // The cell size is tested again because the bonus word and the word of all letters went in
    // without LeavesRoom.
    if (count < FewestWords(plan) || CellSize(draft.board) < kMinCellSize) return std::nullopt;
    // Filling does not stop at a costly word; these charges weigh the wheel against other wheels.
    // With 7 rows planned, 6 filled and 12 choices, they add 350 and 6 * 8 = 48.
    draft.cost += (plan.wordCount - count) * kMissingWordCost;
    draft.cost += (static_cast<int>(choices.size()) - count) * kLeftOverWordCost;
    return draft;
  }

  static bool AddWordOfAllLetters(Draft& draft, const std::vector<Choice>& choices, size_t letterCount) {
    if (!draft.board.empty() && draft.board.back().size() == letterCount) return true;
    // The choices are sorted by cost, so the first of the right length is the cheapest.
    const auto longest =
        std::ranges::find(choices, letterCount, [](const Choice& choice) { return choice.word.size(); });
    if (longest == choices.end()) return false;
    draft.Add(*longest);
    return true;
  }

  Choice ChooseBonus(const Wheel& wheel, const LevelPlan& plan) const {
    std::vector<Choice> choices;
    for (const std::string& word : wheel.bibleWords) {
      // Finish records a bonus word in both histories. One used once, 100 levels ago, has a
      // staleness of 6 + 3000 / 100 = 36 in each and costs 36 + 36 * 12 = 468 in its own story,
      // still less than the 500 of a fresh word for any story.
      const int cost = _history.Staleness(word, plan.index) +
                       _bonusHistory.Staleness(word, plan.index) * kBonusRepeatFactor +
                       Strangeness(word, plan.story);
      choices.push_back({cost, word});
    }
    return std::ranges::min(choices);
  }

  int Strangeness(const std::string& bibleWord, int story) const {
    if (_lexicon.IsWordOfStory(bibleWord, story)) return 0;
    return _lexicon.IsWordOfStory(bibleWord, kAnyStory) ? kGeneralBonusCost : kBorrowedBonusCost;
  }

  std::vector<Choice> RankAnswers(const Wheel& wheel, const LevelPlan& plan) const {
    // A word of size 20 costs 80 in the beginner levels and 20 after them, so rarity weighs less
    // later on.
    const int costPerSize = plan.index < kBeginnerLevels ? kBeginnerCostPerScowlSize : kCostPerScowlSize;
    std::vector<Choice> choices;
    for (const auto& [word, scowlSize, formCost] : wheel.everyday) {
      choices.push_back({scowlSize * costPerSize + formCost + _history.Staleness(word, plan.index), word});
    }
    std::ranges::sort(choices);
    return choices;
  }

  Level Finish(const Draft& draft, const Wheel& wheel, int index) {
    Level level{.index = index,
                .letters = wheel.letters,
                .answers = draft.board,
                .bonus = draft.bonus,
                .extras = wheel.accepted};
    for (const std::string& word : draft.board) {
      std::erase(level.extras, word);
      _history.Record(word, index);
    }
    for (const std::string& word : draft.bonus) {
      std::erase(level.answers, word);
      _bonusHistory.Record(word, index);
    }
    return level;
  }

  const Lexicon& _lexicon;
  std::vector<Wheel> _wheels;
  WordHistory _history;
  WordHistory _bonusHistory;
};

}  // namespace

std::vector<Level> GenerateLevels(const Lexicon& lexicon) {
  Generator generator(lexicon);
  std::vector<Level> levels;
  // The indices must rise, because Staleness divides by the distance from a word's last level.
  for (int index = 0; index < kLevelCount; ++index) levels.push_back(generator.Make(PlanLevel(index)));
  return levels;
}

}  // namespace content::levels
