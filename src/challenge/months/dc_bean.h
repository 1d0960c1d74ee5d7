#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QRN2::DC {

/// A passage that goes with one of a month's pictures.
struct DCStoryBean {
  int index = 0;
  std::string title;
  /// The reference shown above the passage.
  std::string chapter;
  /// Each verse follows its number in square brackets.
  std::string verse;
};

/// A month's title and passages.
struct DCBean {
  int month = 0;
  std::string title;
  std::vector<DCStoryBean> storyBeans;

  std::vector<DCStoryBean> GetStoryBeans(int index) const;
  /// That of the picture's first passage; empty when it has none.
  std::string GetStoryTitle(int index) const;
  /// All the passages of a picture, marked up for reading.
  std::string GetVerse(int index) const;
  DCBean Copy() const { return *this; }

  static std::string GetVerseChapter(std::string_view chapter);
  /// A line for each verse, hanging from its small number.
  static std::string GetVerseContent(std::string_view content);
};

/// A question of a month's pool.
struct DCQuizBean {
  int month = 0;
  int index = 0;
  /// An underscore marks a blank.
  std::string quizTitle;
  std::array<std::string, 4> quizAnswers;
  int rightIndex = 0;

  std::strong_ordering operator<=>(const DCQuizBean& other) const {
    return std::pair(month, index) <=> std::pair(other.month, other.index);
  }
};

}  // namespace QRN2::DC
