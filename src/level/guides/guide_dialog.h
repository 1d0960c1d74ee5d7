#pragma once

#include "level/board/answer_type.h"
#include "level/guides/angel_guide_dialog.h"

/// The first level's tutorial, which asks for the board's words one by one and closes with the last. It is
/// prepared ahead, so its first activation goes unseen.
class GuideDialog : public AngelGuideDialog {
 public:
  engine::Signal<> onStartGuide;

  /// The word asked for; empty when none is left.
  std::string GetGuideWord() const { return _words.empty() ? "" : _words.front(); }
  /// Has the board judge a word, and moves on if it is one of the board's.
  AnswerType CheckAnswer(const std::string& word);

 private:
  void OnEnable() override;
  void OnNoteTap();
  void StartGuide();
  void AskForWord(std::string_view textKey);

  std::vector<std::string> _words;
  bool _isFirstEnable = true;
};
