/*
 * Answers daily challenge questions by tapping the option on the screen. For each question,
 * AnswerChallenge polls FindAnswer until a matching option can be tapped.
 */
#include "scenarios/runner/challenge_answer.h"

#include "challenge/months/dc_bean.h"
#include "challenge/quiz/dc_quiz_controller.h"
#include "playtest/sight.h"

using namespace playtest;
using QRN2::DC::DCQuizController;

namespace {

constexpr double kPatience = 10;
constexpr double kGlance = 0.25;

std::optional<engine::Vec2> FindAnswer(bool right) {
  const auto quiz = DCQuizController::instance;
  if (!quiz || quiz->status != CommonStatus::Enable) return {};
  for (const char letter : {'A', 'B', 'C', 'D'}) {
    // With rightIndex 2, right accepts only C, while wrong takes the first of A, B and D that has
    // a place to tap.
    if ((letter - 'A' == quiz->quizBean()->rightIndex) != right) continue;
    if (const auto place = WhereToTap(std::string("answer") + letter)) return place;
  }
  return {};
}

}  // namespace

void AnswerChallenge(Session& session, Words& words) {
  const bool right = words.Accept("right");
  if (!right && !words.Accept("wrong")) throw Failure("answer right or wrong");
  for (int count = words.empty() ? 1 : words.TakeCount(); count > 0; --count) {
    // The time limit starts afresh for each question.
    const double end = session.time() + kPatience;
    do {
      if (session.time() > end) throw Failure("there is no such answer to tap");
      session.Wait(kGlance);
    } while (!FindAnswer(right));
    session.Tap(*FindAnswer(right));
  }
}
