/*
 * Merges bonus and other words into one cached, sorted list, so later changes to either go
 * unnoticed.
 */
#include "core/levels/level_bean.h"

const LevelBean::Words& LevelBean::answerList() const {
  if (sortedAnswers.empty()) {
    sortedAnswers = bonus;
    sortedAnswers.insert(sortedAnswers.end(), answers.begin(), answers.end());
    std::ranges::sort(sortedAnswers, {}, [](std::string_view word) { return std::pair(word.size(), word); });
  }
  return sortedAnswers;
}
