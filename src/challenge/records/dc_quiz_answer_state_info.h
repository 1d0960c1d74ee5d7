#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "framework/singleton.h"

namespace QRN2::DC {

/// How one question of a month was last answered.
struct DCQuizAnswerState {
  /// Each number is also the question's weight in the draw, and its digit in the file.
  enum class State : std::uint16_t { Correct = 0, Wrong = 1, UnUsed = 5 };

  int month = 0;
  int index = 0;
  State state = State::UnUsed;

  void SetState(State newState) { state = newState; }
};

/// Remembers how every question was answered, in a file of digits for each month, and draws the next one by
/// that: one answered right stays out until all have been, and one answered wrong comes back now and then.
class DCQuizAnswerStateInfo : public BaseFramework::Singleton<DCQuizAnswerStateInfo> {
 public:
  static constexpr int MONTH_COUNT = 12;
  static constexpr int QUIZ_COUNT = 320;

  /// The questions that take part in a draw.
  using Pool = std::bitset<QUIZ_COUNT>;

  static constexpr bool IsMonth(int month) { return month >= 1 && month <= MONTH_COUNT; }

  /// Makes the file if it is missing. What it lacks or garbles reads as `UnUsed`.
  void LoadStates(int month);
  void CheckLoadStates(int month);
  void SaveStates(int month);
  void ClearStates(int month);

  /// The same for the whole year.
  void LoadStates();
  void SaveStates();
  void ClearStates();

  const DCQuizAnswerState& GetState(int month, int index) { return StatesOf(month).at(index); }
  /// In memory, until the next `SaveStates`.
  void SetState(int month, int index, DCQuizAnswerState::State state);

  /// Draws by weight, clearing the month first when too little is left to draw. -1 for an empty pool.
  int GetVaildIndex(int month, int except = -1, Pool pool = ~Pool());
  /// Fewer than `count` only when the pool has no more.
  std::set<int> GetVaildIndex(int month, int count, const std::set<int>& except, Pool pool = ~Pool());

 private:
  using States = std::array<DCQuizAnswerState, QUIZ_COUNT>;

  void OnSingletonInit() override;

  States& StatesOf(int month);
  void Fill(int month, std::string_view digits);
  std::string FileOf(int month) const;

  const std::string _dir = "DC/State/";
  std::map<int, States> _dicStates;
};

}  // namespace QRN2::DC
