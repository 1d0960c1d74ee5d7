#pragma once

#include <vector>

#include "story/quiz/quiz_info.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Text;
}

class AngelAni;
class ProgressBar;
class QuizAnswerItem;
class QuizGuideDialog;
class QuizMedalPanel;

/// Asks a story's questions one after another, and pays for each right answer. It closes on a wrong one, and
/// when no question is left; if that completes the quiz, the medal follows.
class QuizDialog : public BaseDialog {
 public:
  /// Its parent is the card that it is written on.
  engine::Ref<engine::Text> questionText;
  std::vector<engine::Ref<QuizAnswerItem>> answerItems;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<AngelAni> angelAnimation;
  engine::Ref<engine::Object> medalNode;

  /// Asks `quizBean` first, of a player who holds `unlockSectionIndex` chips of the story. The story that
  /// counts is the record's, not `storyIndex`.
  void Init(QuizInfo::Record quizInfoBean, const QuizBean* quizBean, int storyIndex, int unlockSectionIndex);
  /// Null when it was opened without one.
  const QuizBean* question() const { return _quizBean; }
  bool isAnswered() const { return _isAnswered; }
  void DoStart();
  void SetQuestionText(std::string_view text);
  void UpdateProgressBar(float during);

  void OnAnswerClickedHandler(QuizAnswerItem& item);
  void PlayCorrectAnimation(QuizAnswerItem& item, engine::Callback<> completed);
  void PlayWrongAnimation(engine::Callback<bool> completed);
  /// Goes on to the next question, if there is one.
  void UpdateQuiz();

  /// The close after an answer.
  void DoClose(bool isRight);
  void OnCloseClickedHandler();
  void OnBackClick() override { OnCloseClickedHandler(); }

  void Describe(engine::Fields& fields) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowMedal();
  void OnRightAnswer(QuizAnswerItem& item);
  void OnWrongAnswer(QuizAnswerItem& item);
  void LogQuestion(std::string_view action) const;
  void PresentMedal() const;

  void GuideToAnswer();
  void GuideToProgress(engine::Callback<> completed);
  void EndTutorial(std::string_view outcome, std::string farewell) const;

  QuizInfo::Record _quizInfoBean;
  const QuizBean* _quizBean = nullptr;
  int _unLockSectionIndex = 0;
  bool _isStoryFinish = false;
  bool _isAnswered = false;
  double _openTime = 0;
  engine::Ref<QuizMedalPanel> _medalAnim;
  /// This opening began with the tutorial's question, and has since shown the progress bar.
  bool _shouldGuide = false, _progressGuide = false;
};
