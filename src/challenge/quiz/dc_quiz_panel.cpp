/*
 * Swaps questions between two panels and ties the clock to their movement. `Refresh` stops the
 * running countdown and shows the new time standing still; the next countdown starts only from the
 * callback that the arriving question runs.
 */
#include "challenge/quiz/dc_quiz_panel.h"

#include "challenge/quiz/dc_quiz_life_panel.h"
#include "challenge/quiz/dc_quiz_qa_panel.h"
#include "challenge/quiz/dc_quiz_time_panel.h"
#include "challenge/records/dc_quiz_progress.h"
#include "challenge/roll.h"
#include "engine/input/input.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;

namespace QRN2::DC {

void DCQuizPanel::Awake() { Roll::Place(object(), Roll::Side::Right); }

DCQuizQAPanel* DCQuizPanel::curQAPanel() const {
  return _qaPanelIndex < 0 ? nullptr : qaPanels.at(_qaPanelIndex).get();
}

void DCQuizPanel::MoveIn(Callback<> /*onMoveIn*/) { Roll::In(object()); }

void DCQuizPanel::MoveOut(Callback<> onMoveOut) {
  Roll::Out(object(), Roll::Side::Right, std::move(onMoveOut));
}

void DCQuizPanel::Refresh(const DCQuizBean& quizBean, const DCQuizProgress& progress, Callback<> onMoveIn,
                          Callback<> onTimeFinish) {
  PauseTimeDown();
  timePanel->ShowTime(progress.leftTime);
  // The time is copied here because the callback may run only after the move, when the `progress`
  // reference need not be valid any more.
  const auto begin = [=, this, time = progress.leftTime] {
    onMoveIn();
    StartTimeDown(onTimeFinish, time);
  };
  // Read before the index flips, which goes from -1 to 0, then 1, then 0 again. The first question
  // finds no panel to push out, so it appears without a move.
  DCQuizQAPanel* leaving = curQAPanel();
  _qaPanelIndex = _qaPanelIndex == 0 ? 1 : 0;
  curQAPanel()->Init(quizBean, progress, {this, begin}, leaving != nullptr);
  if (leaving) leaving->MoveOut();
}

void DCQuizPanel::RemoveAnswer(int index) {
  if (DCQuizQAPanel* panel = curQAPanel()) panel->RemoveAnswer(index);
}

void DCQuizPanel::StartTimeDown(Callback<> onFinish, float time) {
  // A refusal also drops `onFinish`, so the countdown has to be asked for again once the question
  // is uncovered.
  if (DialogManager::instance().IsDialogShowing() || Input::isCovered()) return;
  timePanel->StartTimeDown(std::move(onFinish), time);
}

float DCQuizPanel::PauseTimeDown() { return timePanel->PauseTimeDown(); }

void DCQuizPanel::Describe(Fields& fields) {
  fields("timePanel", timePanel)("lifePanel", lifePanel)("qaPanels", qaPanels);
}

}  // namespace QRN2::DC
