#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "story/quiz/quiz_info.h"

namespace engine {
class Button;
class ImageEffect;
class Text;
}  // namespace engine

class QuizDialog;

/// The question mark on a story picture or an archive card: ready, counting down, or hidden.
class QuizPanel : public engine::Behaviour {
 public:
  enum class QuizStatus { Hide, Active, Inactive };

  /// Its object is the button, with its image.
  engine::Ref<engine::ImageEffect> buttonEffect;
  engine::Ref<engine::Text> quizText, timeText;
  engine::Vec2 buttonEffPosOffet{0};

  /// `countDownSeconds` is the wait of an `Inactive` button. Story -1 is the one being shown.
  void Refresh(QuizStatus status, int countDownSeconds = -1, int storyIndex = -1);
  QuizStatus quizStatus() const { return _quizStatus; }
  void set_quizStatus(QuizStatus status);

  engine::Button& button() const;
  /// The dialog that it opened last.
  QuizDialog* CurrentQuizDialog() const;

  void Onclick();
  void DoOnClick();
  void HideQuizWaittingTips();

  void PopShow(float delay);
  void Pop(float delay);
  void ButtonAdditive(float delay);
  void Breathe(float delay);

  void Describe(engine::Fields& fields) override;

 private:
  void OnApplicationPause(bool paused) override;
  engine::Routine CountDownTime();
  void PlayTransition(QuizStatus from, QuizStatus to);
  void BeginTutorialIfDue();
  void OpenQuiz();
  void ShowWaitingTip() const;

  QuizStatus _quizStatus = QuizStatus::Hide;
  engine::Ref<QuizDialog> _currentQuizDialog;
  QuizInfo::Record _quizInfoBean;
  const QuizBean* _quizBean = nullptr;
  int _storyIndex = 0;
  /// The chips that the player holds of the story.
  int _unLockSectionIndex = 0;
  int _countDownSeconds = 0;
  engine::RoutineHandle _countDown;
  std::optional<double> _pauseTime;
  bool _hasBegunTutorial = false;
};
