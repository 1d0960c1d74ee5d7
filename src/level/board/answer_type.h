#pragma once

/// The verdict on a swiped word.
enum class AnswerType {
  Answer,         ///< A new board word.
  Extra,          ///< A new extra word.
  Error,          ///< A wrong word, or any word while the board takes none.
  InvalidAnswer,  ///< A board word found before.
  InvalidExtra,   ///< An extra word found before.
};
