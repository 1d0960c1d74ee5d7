#pragma once

#include <string>
#include <vector>

#include "content/base/error.h"

namespace content {

/// A multiple-choice question, of a story's quiz or of the daily challenge. "_" in its text is a blank.
struct Question {
  /// What can be read and answered in fifteen seconds, in characters.
  static constexpr size_t kMaxTextLength = 140;
  static constexpr size_t kMaxAnswerLength = 26;
  static constexpr size_t kWrongAnswerCount = 3;

  std::string text;
  std::string right;
  std::vector<std::string> wrong;
  Location where = {};

  /// Throws a ContentError unless it has four different answers and all its texts fit the screen and a table.
  void Check() const;
};

/// For each question, the cells that both quiz tables share, joined by tabs: its text, answers A to D and the
/// right letter. The letters are spread evenly, in no pattern, and are the same in every build.
std::vector<std::string> ToCells(const std::vector<Question>& questions);

/// Throws a ContentError unless `text` can stand in a table's cell and be shown as it is.
void CheckPlainText(const std::string& text, const Location& where);

}  // namespace content
