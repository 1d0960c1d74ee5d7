#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"

struct QuizBean;

/// How far the player has come in one story's quiz. Questions are named by their `indexInStory`.
class QuizInfoBean {
 public:
  int storyIndex = 0;
  /// Every question has been answered right, and the medal is earned.
  bool isComplete = false;
  std::vector<int> rightIndexes;
  /// An entry for each wrong answer that has not been made good.
  std::vector<int> errorIndexes;
  /// Of the last wrong answer, from which the cool-down runs.
  std::optional<engine::DateTime> lastTime;

  /// A text that cannot be read gives a fresh record.
  QuizInfoBean(int storyIndex, std::string_view stored);
  /// "False,0|3,1|1,2024-03-05 18:22:10,-1"
  std::string ToString() const;

  /// The question to offer a player who holds `chipIndex` chips, or null. It stays on offer until answered.
  const QuizBean* GetCurrentQuizBean(int story, int chipIndex);
  /// Both save the record.
  void Answer(int indexInStory);
  void Error(int indexInStory);
  /// Forgets the question on offer and the cool-down, without saving.
  void Reset();

  /// The whole seconds of cool-down left; below 0 once it is over.
  int WaitSeconds() const;
  bool IsReady() const { return !isComplete && WaitSeconds() < 0; }

 private:
  static constexpr int kNone = -1;

  bool Read(std::string_view stored);
  const QuizBean* Draw(const std::vector<const QuizBean*>& unlocked) const;
  void Save();

  int _currentIndex = kNone;
};
