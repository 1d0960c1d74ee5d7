/*
 * Validates quiz questions and turns them into tab-joined table cells. Both the letter of the
 * right answer and the order of the wrong ones come from digests of the texts, so the same list of
 * questions gives the same cells each time. ToCells does not validate, so Check belongs before it.
 */
#include "content/scripture/question.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "content/base/digest.h"

namespace content {
namespace {

constexpr size_t kAnswerCount = Question::kWrongAnswerCount + 1;

void CheckFits(const std::string& text, size_t limit, const Location& where) {
  CheckPlainText(text, where);
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the others count: "é" is two
  // bytes but one character.
  const size_t characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
  if (characters > limit)
    throw ContentError(where, fmt::format("'{}' is longer than {} characters", text, limit));
}

std::string LowerCase(std::string text) {
  for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
  return text;
}

}  // namespace

void Question::Check() const {
  CheckFits(text, kMaxTextLength, where);
  if (wrong.size() != kWrongAnswerCount) throw ContentError(where, "a question has three wrong answers");
  CheckFits(right, kMaxAnswerLength, where);
  // Lower-cased, so "Moses" and "moses" count as the same answer.
  std::set<std::string> answers = {LowerCase(right)};
  for (const std::string& answer : wrong) {
    CheckFits(answer, kMaxAnswerLength, where);
    if (!answers.insert(LowerCase(answer)).second)
      throw ContentError(where, fmt::format("'{}' is offered twice", answer));
  }
}

std::vector<std::string> ToCells(const std::vector<Question>& questions) {
  std::multimap<std::string, size_t> shuffled;
  for (size_t i = 0; i < questions.size(); ++i) shuffled.emplace(Digest(questions[i].text), i);

  std::vector<std::string> cells(questions.size());
  size_t dealt = 0;
  for (const auto& [digest, i] : shuffled) {
    const Question& question = questions[i];
    // Letters are dealt in digest order: of six questions, A and B are each right twice, C and D
    // once.
    const size_t place = dealt++ % kAnswerCount;
    std::vector<std::string> answers = question.wrong;
    // Wrong answers tend to be written in order, which would show up the right one among them.
    std::ranges::sort(answers, {}, [&](const std::string& answer) { return Digest(question.text + answer); });
    // `place` reaches 3, so this needs the three wrong answers that Check demands.
    answers.insert(answers.begin() + place, question.right);
    cells[i] = fmt::format("{}\t{}\t{}", question.text, fmt::join(answers, "\t"), "ABCD"[place]);
  }
  return cells;
}

void CheckPlainText(const std::string& text, const Location& where) {
  if (text.empty()) throw ContentError(where, "a text is empty");
  if (text.find_first_of("\t\r\n<>") != std::string::npos) {
    throw ContentError(where, fmt::format("'{}' holds a tab, a line break or mark-up", text));
  }
}

}  // namespace content
