#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace QRN2::DC {

struct DCQuizBean;
struct DCQuizProgress;
class DCQuizLifePanel;
class DCQuizQAPanel;
class DCQuizTimePanel;

/// The clock, the lives, and two question panels that take turns so that one can leave as the other comes.
class DCQuizPanel : public engine::Behaviour {
 public:
  engine::Ref<DCQuizTimePanel> timePanel;
  engine::Ref<DCQuizLifePanel> lifePanel;
  std::vector<engine::Ref<DCQuizQAPanel>> qaPanels;

  /// Null before the first question.
  DCQuizQAPanel* curQAPanel() const;

  /// `onMoveIn` is not called: it is the question's arrival that counts, which `Refresh` reports.
  void MoveIn(engine::Callback<> onMoveIn = {});
  void MoveOut(engine::Callback<> onMoveOut = {});
  /// Shows a question. Once it is in, `onMoveIn` runs and the countdown starts.
  void Refresh(const DCQuizBean& quizBean, const DCQuizProgress& progress, engine::Callback<> onMoveIn,
               engine::Callback<> onTimeFinish);
  void RemoveAnswer(int index);

  /// Refused while a dialog or an ad covers the question.
  void StartTimeDown(engine::Callback<> onFinish, float time);
  float PauseTimeDown();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;

  int _qaPanelIndex = -1;
};

}  // namespace QRN2::DC
