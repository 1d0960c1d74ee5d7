/*
 * Keeps a state for each question of a month in memory, backed by a text file of digits, and draws
 * questions at random by weight. A month enters `_dicStates` on first use through `StatesOf`, from
 * its file or as a fresh set that is written at once. `SetState` changes memory alone, so the file
 * follows with the next save. A draw reads the same states and may clear the month before it
 * picks.
 */
#include "challenge/records/dc_quiz_answer_state_info.h"

#include <algorithm>
#include <span>

#include "engine/base/random.h"
#include "engine/storage/frame_files.h"
#include "framework/log.h"

using namespace BaseFramework;
using namespace engine;

namespace QRN2::DC {
namespace {

using State = DCQuizAnswerState::State;
using Pool = DCQuizAnswerStateInfo::Pool;

char DigitOf(State state) { return static_cast<char>('0' + static_cast<int>(state)); }

State StateOf(char digit) {
  for (const State state : {State::Correct, State::Wrong}) {
    if (digit == DigitOf(state)) return state;
  }
  return State::UnUsed;
}

int WeightOf(const DCQuizAnswerState& each, const Pool& pool) {
  return pool[each.index] ? static_cast<int>(each.state) : 0;
}

/// -1 when nothing has any weight.
int Draw(std::span<const DCQuizAnswerState> states, const Pool& pool) {
  int total = 0;
  for (const auto& each : states) total += WeightOf(each, pool);
  // With weights 0, 1 and 5 the total is 6: a 1 stops at the second question, 2 to 6 at the third.
  // Starting at 1 keeps `left` above 0 while only weightless questions have been passed.
  int left = Random::Range(1, total + 1);
  for (const auto& each : states) {
    left -= WeightOf(each, pool);
    if (left <= 0) return each.index;
  }
  return -1;
}

}  // namespace

void DCQuizAnswerStateInfo::OnSingletonInit() { Log::I(this, _dir); }

void DCQuizAnswerStateInfo::LoadStates(int month) {
  const auto text = FrameFiles::Read(FileOf(month));
  text ? Fill(month, StringExtension::Trim(*text)) : ClearStates(month);
}

void DCQuizAnswerStateInfo::CheckLoadStates(int month) {
  if (!_dicStates.contains(month)) LoadStates(month);
}

void DCQuizAnswerStateInfo::SaveStates(int month) {
  // A month that is not loaded is skipped; indexing the map would add it and overwrite its file
  // with default states.
  if (!_dicStates.contains(month)) return;
  std::string digits;
  for (const auto& each : _dicStates[month]) digits += DigitOf(each.state);
  FrameFiles::Write(FileOf(month), std::move(digits));
}

void DCQuizAnswerStateInfo::ClearStates(int month) {
  Fill(month, "");
  SaveStates(month);
}

void DCQuizAnswerStateInfo::LoadStates() {
  bool hasFiles = false;
  // One existing file is enough to load all the months, which also creates the missing files. With
  // none, nothing is loaded or written.
  for (int month = 1; month <= MONTH_COUNT; ++month) hasFiles = hasFiles || FrameFiles::Read(FileOf(month));
  for (int month = 1; hasFiles && month <= MONTH_COUNT; ++month) LoadStates(month);
}

void DCQuizAnswerStateInfo::SaveStates() {
  for (int month = 1; month <= MONTH_COUNT; ++month) SaveStates(month);
}

void DCQuizAnswerStateInfo::ClearStates() {
  for (int month = 1; month <= MONTH_COUNT; ++month) ClearStates(month);
}

void DCQuizAnswerStateInfo::SetState(int month, int index, State state) {
  StatesOf(month).at(index).SetState(state);
}

int DCQuizAnswerStateInfo::GetVaildIndex(int month, int except, Pool pool) {
  const std::set<int> drawn = GetVaildIndex(month, 1, {except}, pool);
  return drawn.empty() ? -1 : *drawn.begin();
}

std::set<int> DCQuizAnswerStateInfo::GetVaildIndex(int month, int count, const std::set<int>& except,
                                                   Pool pool) {
  for (const int index : except) {
    // The bounds let -1 stand for no exception; `reset` would throw on it.
    if (index >= 0 && index < QUIZ_COUNT) pool.reset(index);
  }
  const States& states = StatesOf(month);
  const auto open = std::ranges::count_if(states, [&](const auto& each) { return WeightOf(each, pool) > 0; });
  // Wipes the whole month, also outside the pool. Each question in the pool then weighs 5, so
  // `Draw` cannot return -1 below, and `states` sees this because it refers into the map. An empty
  // pool must not cost the month its record.
  if (open < count && pool.any()) ClearStates(month);

  std::set<int> drawn;
  while (std::ssize(drawn) < count && pool.any()) {
    const int index = Draw(states, pool);
    drawn.insert(index);
    // Taking the question out keeps it from being drawn twice and ends the loop once the pool is
    // used up.
    pool.reset(index);
  }
  return drawn;
}

DCQuizAnswerStateInfo::States& DCQuizAnswerStateInfo::StatesOf(int month) {
  CheckLoadStates(month);
  return _dicStates[month];
}

void DCQuizAnswerStateInfo::Fill(int month, std::string_view digits) {
  for (int index = 0; index < QUIZ_COUNT; ++index) {
    _dicStates[month][index] = {month, index,
                                index < std::ssize(digits) ? StateOf(digits[index]) : State::UnUsed};
  }
}

std::string DCQuizAnswerStateInfo::FileOf(int month) const { return Format("{0}{1}.txt", _dir, month); }

}  // namespace QRN2::DC
