/*
 * Answers story quiz questions by tapping buttons in the quiz dialog. For each question,
 * AnswerStoryQuiz waits until FindAnswer sees an active, unanswered dialog whose wanted button can
 * be reached, then taps it.
 */
#include "scenarios/runner/story_quiz.h"

#include "playtest/sight.h"
#include "story/quiz/quiz_answer_item.h"
#include "story/quiz/quiz_bean.h"
#include "story/quiz/quiz_dialog.h"

using namespace playtest;

namespace {

constexpr double kPatience = 20;

std::optional<engine::Vec2> FindAnswer(bool right) {
  const engine::Object* root = engine::Object::FindActive("QuizDialog");
  const QuizDialog* dialog = root ? root->GetComponent<QuizDialog>() : nullptr;
  // Skipping an answered question keeps the next round from tapping the same one again.
  if (!dialog || dialog->isAnswered()) return std::nullopt;
  // A wrong answer is the one after the right one. If the right one is last, the remainder wraps
  // round to index 0.
  const int choice = (dialog->question()->rightIndex + !right) % QuizBean::kAnswerCount;
  const std::string path = dialog->answerItems[choice]->object().name() + "/answer";
  for (const SeenButton& button : ReachableButtons()) {
    if (PathEndsWith(button.path, path)) return button.position;
  }
  return std::nullopt;
}

}  // namespace

void AnswerStoryQuiz(Session& session, Words& words) {
  const std::string kind = words.Take();
  if (kind != "right" && kind != "wrong") throw Failure("an answer is right or wrong");
  for (int left = words.empty() ? 1 : static_cast<int>(words.TakeNumber()); left > 0; --left) {
    std::optional<engine::Vec2> answer;
    if (!session.WaitUntil([&] { return (answer = FindAnswer(kind == "right")).has_value(); }, kPatience)) {
      throw Failure("no question can be answered");
    }
    session.Tap(*answer);
  }
}
