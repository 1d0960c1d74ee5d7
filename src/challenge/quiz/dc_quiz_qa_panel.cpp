/*
 * Fills one question and its answers, rolls them in and out, and judges the answer that is
 * clicked. `Init` remembers the right index and either hands over to `MoveIn` or puts everything
 * in place at once. A click is compared with that index and passed to the quiz controller, which
 * is reached through its static instance.
 */
#include "challenge/quiz/dc_quiz_qa_panel.h"

#include "challenge/months/dc_bean.h"
#include "challenge/quiz/dc_quiz_answer_item.h"
#include "challenge/quiz/dc_quiz_controller.h"
#include "challenge/roll.h"
#include "core/const/value.h"
#include "core/status_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "framework/extensions/string_extension.h"

using namespace BaseFramework;
using namespace engine;

namespace QRN2::DC {

void DCQuizQAPanel::Init(const DCQuizBean& quizBean, const DCQuizProgress& progress, Callback<> onMoveIn,
                         bool useMove) {
  _rightIndex = quizBean.rightIndex;
  // The stored index counts from 0, so index 0 reads as question 1. Each underscore in the title
  // becomes an inline sprite.
  questionText->SetText(Format("<color=#C86414>{0}/{1}.</color>{2}", progress.index + 1,
                               Const::Value::DC_QUIZ_COUNT_PERDAY,
                               " " + StringExtension::Replace(quizBean.quizTitle, "_", "<sprite=0>")));
  for (int index = 0; index < DCQuizProgress::kAnswerCount; ++index) {
    answerItems.at(index)->Init(quizBean.quizAnswers[index], {this, &DCQuizQAPanel::OnAnswerClick}, index);
    // Answers that were already removed go again when a question comes back, after the item has
    // been set up anew.
    if (progress.IsRemoved(index)) RemoveAnswer(index);
  }
  if (StatusManager::instance().isHintQuiz) answerItems.at(_rightIndex)->HintCorrect();
  if (useMove) return MoveIn(std::move(onMoveIn));

  // With no roll to bring them in, both parts are put in the middle and switched on by hand.
  for (Object* part : {&questionText->object(), answerGroup.get()}) {
    Roll::Place(*part, Roll::Side::Middle);
    part->SetActive(true);
  }
  onMoveIn();
}

void DCQuizQAPanel::MoveIn(Callback<> onMoveIn) {
  Roll::Place(questionText->object(), Roll::Side::Right);
  Roll::Place(*answerGroup, Roll::Side::Right);
  Roll::In(questionText->object());
  // Only one of the two rolls carries the callback, so the arrival is reported once.
  Roll::In(*answerGroup, std::move(onMoveIn));
}

void DCQuizQAPanel::MoveOut(Callback<> onMoveOut) {
  Roll::Out(questionText->object(), Roll::Side::Left);
  Roll::Out(*answerGroup, Roll::Side::Left, std::move(onMoveOut));
}

void DCQuizQAPanel::RemoveAnswer(int index) { answerItems.at(index)->Hide(); }

void DCQuizQAPanel::OnAnswerClick(DCQuizAnswerItem& item) {
  DCQuizController& quiz = *DCQuizController::instance;
  // A click made while the question is still moving in finds `Ready` here and is ignored.
  if (quiz.status != CommonStatus::Enable) return;
  // Decided before the controller is told, so nothing that call does to `_rightIndex` can change
  // the verdict.
  const bool isRight = item.index() == _rightIndex;
  isRight ? quiz.OnQuizCorrect(item.letterText->object().position()) : quiz.OnQuizWrong();
  item.SetResult(isRight);
}

void DCQuizQAPanel::Describe(Fields& fields) {
  fields("questionText", questionText)("answerGroup", answerGroup)("answerItems", answerItems);
}

}  // namespace QRN2::DC
