#pragma once

#include <array>
#include <string>

#include "engine/base/math.h"

/// One question about a story.
struct QuizBean {
  static constexpr int kAnswerCount = 4;

  int storyIndex = 0;
  /// The chips that the player must hold before it is asked.
  int unlockIndex = 0;
  int indexInStory = 0;
  /// It is about that very chip, and so is asked first.
  bool isRelative = false;
  /// Each "_" is a blank to fill.
  std::string quizTitle;
  /// With their letters: "A.Noah".
  std::array<std::string, kAnswerCount> quizAnswers;
  int rightIndex = 0;
  /// Of the quiz button, from the picture's centre.
  engine::Vec2 position{0};
};
