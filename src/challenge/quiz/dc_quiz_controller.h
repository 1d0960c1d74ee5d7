#pragma once

#include <string_view>

#include "challenge/records/dc_quiz_answer_state_info.h"
#include "challenge/records/dc_quiz_progress.h"
#include "core/common_status.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}
class MoveView;

namespace QRN2::DC {

struct DCQuizBean;
class DCPropButton;
class DCQuizPanel;
class DCQuizStarbar;

/// Runs the day's quiz: ten timed questions, three lives and two props. The clock stops under any dialog or
/// ad and while the game is paused, and a question that was left comes back with the time it had.
class DCQuizController : public engine::Behaviour {
 public:
  /// Empty outside the scene.
  static inline engine::Ref<DCQuizController> instance;

  engine::Ref<DCQuizStarbar> starBar;
  engine::Ref<DCQuizPanel> quizPanel;
  engine::Ref<MoveView> bottomMenu;
  engine::Ref<DCPropButton> changeBtn, removeBtn;
  engine::Ref<engine::Button> buttonChange, buttonRemove;

  /// `Ready` while a question moves in, and `Enable` while it can be answered.
  CommonStatus status = CommonStatus::Disable;

  const DCQuizProgress& progress() const { return _progress; }
  /// Null before the first question.
  const DCQuizBean* quizBean() const { return _quizBean; }

  void Show();
  void Hide(bool keepStarBar);
  /// Shows the question that still has time left, or else a new one.
  void ChangeQuiz();

  /// `ansPos` is where the answer's letter is in the world.
  void OnQuizCorrect(engine::Vec2 ansPos);
  void OnQuizWrong();
  void OnQuizTimeFinish() { OnQuizWrong(); }
  void OnChangeClick();
  void OnRemoveClick();
  void AddQuizLife();
  void OnFinish();

  void QuizPaused();
  void QuizContinue();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void OnQuizShow();
  void RecordAnswer(DCQuizAnswerState::State state, std::string_view sound, std::string_view action);
  void GoOn();
  void OnLifeEmpty();
  void SaveStates() const;

  DCQuizProgress _progress = DCQuizProgress::Default();
  /// Belongs to `DCManager`, which keeps a month for the whole run.
  const DCQuizBean* _quizBean = nullptr;
  int _month = 0;
  bool _wasCovered = false;
};

}  // namespace QRN2::DC
