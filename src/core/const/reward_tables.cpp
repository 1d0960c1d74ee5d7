/*
 * Builds the prize tables from literal rows: `Table` turns rows into shared beans for the spins,
 * and the login bonus is composed from four day templates. The bean tables are constructed at run
 * time, so static initializers in other source files must not read them. The header's extern
 * declarations give these const objects external linkage.
 */
#include "core/const/reward_tables.h"

namespace Const::Value {
namespace {

using enum RewardType;

struct Row {
  RewardType type;
  int value;
  int probability;
  int rate = 1;
};

// A bean's index is the table's size before it is added, so reordering rows renumbers them. In
// `GAME_SPIN_REWARD` the Recharge row gets 3.
RewardTable Table(std::initializer_list<Row> rows) {
  RewardTable table;
  for (const Row& row : rows) {
    table.push_back(
        std::make_shared<RewardBean>(std::ssize(table), row.type, row.value, row.probability, row.rate));
  }
  return table;
}

using BonusDay = std::array<Bonus, 4>;

// Weight, coins, hints, sticks, and minutes of half-price hints and sticks.
constexpr BonusDay kEarlyDay{{{30, 30}, {30, 40}, {20, 50}, {30, 0, 1}}};
constexpr BonusDay kMiddleDay{{{30, 80}, {30, 0, 1}, {20, 0, 0, 1}, {20, 0, 0, 0, 30}}};
constexpr BonusDay kLateDay{{{30, 0, 1}, {30, 0, 0, 1}, {20, 0, 0, 0, 30}, {20, 0, 0, 0, 0, 30}}};
// The third choice reads: weight 20, 100 coins, no hints, 1 stick, 60 minutes of half-price hints.
constexpr BonusDay kLastDay{{{30, 100, 1}, {30, 100, 2, 0, 30}, {20, 100, 0, 1, 60}, {20, 0, 2, 1, 0, 60}}};

}  // namespace

// The probabilities total 100: 34 + 40 + 12 + 8 + 4 + 2. Raising one means lowering another to
// keep that sum.
const RewardTable LEVEL_PASS_SPIN_REWARD =
    Table({{Coin, 40, 34}, {Coin, 60, 40}, {Coin, 80, 12}, {Coin, 100, 8}, {Coin, 120, 4}, {Coin, 180, 2}});

const RewardTable LEVEL_PASS_SPIN_REWARD_B =
    Table({{Coin, 30, 40}, {Coin, 40, 40}, {Coin, 60, 12}, {Coin, 80, 5}, {Coin, 100, 2}, {Coin, 120, 1}});

const RewardTable GAME_SPIN_REWARD = Table({{Coin, 20, 25, 5},
                                            {Coin, 40, 20, 3},
                                            {Coin, 80, 5, 2},
                                            {Recharge, 480, 20},
                                            {HintVideo, 0, 25},
                                            {StickVideo, 0, 5}});

// Written out because `Table` cannot make a `RandomRewardBean`, so the indices 0 and 1 must be
// kept in step by hand.
const RewardTable DAILY_REWARD{std::make_shared<RandomRewardBean>(0, Coin, 30, 50, 80, 1),
                               std::make_shared<RewardBean>(1, HintCostHalve, 30, 20, 1)};

const std::array<BonusDay, 7> DAILY_BONUS{kEarlyDay, kEarlyDay, kMiddleDay, kMiddleDay,
                                          kLateDay,  kLateDay,  kLastDay};

}  // namespace Const::Value
