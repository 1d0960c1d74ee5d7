#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QRN2::DC {

/// How far today's quiz has got, down to the seconds left on the question on screen.
struct DCQuizProgress {
  static constexpr int kAnswerCount = 4;

  /// Questions answered today, and so the number (from 0) of the one on screen.
  int index = 0;
  /// The place in the month's pool of the question on screen; -1 while none is chosen.
  int quizIndex = 0;
  int correctCount = 0;
  /// 0 once the question has been answered or has run out.
  float leftTime = 0;
  int leftLife = 0;
  /// The answers that a prop has taken off the question on screen.
  std::vector<int> removeIndexs;

  /// The start of a day.
  static DCQuizProgress Default();
  /// `Default` for a text that is short, damaged or out of range.
  static DCQuizProgress Parse(std::string_view text);
  std::string ToString() const;

  int GetStar() const;
  /// Out of questions or out of lives.
  bool IsFinished() const;
  bool IsRemoved(int answer) const;
  bool IsEmpty() const { return *this == DCQuizProgress{}; }

  /// Makes this the stored progress.
  void Save() const;
  void Reset() { *this = Default(); }

  bool operator==(const DCQuizProgress&) const = default;
};

}  // namespace QRN2::DC
