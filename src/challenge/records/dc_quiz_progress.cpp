/*
 * Turns the day's quiz progress into one line of text and back, and works out stars and the end of
 * the day from it. `ToString` writes six fields split by commas, the last a list split by bars.
 * `Parse` takes them in the same order and gives either a fully checked value or `Default`.
 */
#include "challenge/records/dc_quiz_progress.h"

#include <algorithm>

#include "challenge/records/dc_info.h"
#include "challenge/records/dc_quiz_answer_state_info.h"
#include "core/const/value.h"
#include "framework/extensions/string_extension.h"

using namespace BaseFramework;
using namespace Const::Value;

namespace QRN2::DC {
namespace {

constexpr std::size_t kFieldCount = 6;

template <class Number>
bool Read(std::string_view text, Number min, Number max, Number& into) {
  const auto number = StringExtension::Parse<Number>(text);
  if (number) into = *number;
  return number && *number >= min && *number <= max;
}

bool ReadRemoved(std::string_view text, DCQuizProgress& progress) {
  for (const std::string& piece : StringExtension::Split(text, "|", SplitOptions::RemoveEmptyEntries)) {
    int answer = 0;
    if (!Read(piece, 0, DCQuizProgress::kAnswerCount - 1, answer) || progress.IsRemoved(answer)) return false;
    progress.removeIndexs.push_back(answer);
  }
  // Duplicates are refused above, so the size counts distinct answers, and at least one must be
  // left: "0|2" passes, "1|1" and "0|1|2|3" do not.
  return std::ssize(progress.removeIndexs) < DCQuizProgress::kAnswerCount;
}

}  // namespace

// The -1 sets it apart from a value-initialized progress, so `IsEmpty` is false for it.
DCQuizProgress DCQuizProgress::Default() { return {0, -1, 0, DC_QUIZ_TIME, DC_QUIZ_LIFE, {}}; }

DCQuizProgress DCQuizProgress::Parse(std::string_view text) {
  const auto fields = StringExtension::Split(text, ",");
  DCQuizProgress read;
  // The order matters: the size test guards the indexing, and `index` must be read before it can
  // cap `correctCount`. An index equal to `DC_QUIZ_COUNT_PERDAY` is accepted, since that is how a
  // finished day is stored.
  const bool isSound = fields.size() >= kFieldCount && Read(fields[0], 0, DC_QUIZ_COUNT_PERDAY, read.index) &&
                       Read(fields[1], -1, DCQuizAnswerStateInfo::QUIZ_COUNT - 1, read.quizIndex) &&
                       Read(fields[2], 0, read.index, read.correctCount) &&
                       Read<float>(fields[3], 0, DC_QUIZ_TIME, read.leftTime) &&
                       Read(fields[4], 0, DC_QUIZ_LIFE, read.leftLife) && ReadRemoved(fields[5], read);
  return isSound ? read : Default();
}

std::string DCQuizProgress::ToString() const {
  return Format("{0},{1},{2},{3},{4},{5}", index, quizIndex, correctCount, leftTime, leftLife,
                StringExtension::JoinAll(removeIndexs, "|"));
}

// Counts the thresholds reached: if they were 2, 4 and 6, five correct answers would give two
// stars.
int DCQuizProgress::GetStar() const {
  return static_cast<int>(
      std::ranges::count_if(DC_QUIZ_STAR, [this](int needed) { return correctCount >= needed; }));
}

bool DCQuizProgress::IsFinished() const { return index >= DC_QUIZ_COUNT_PERDAY || leftLife <= 0; }

bool DCQuizProgress::IsRemoved(int answer) const { return std::ranges::count(removeIndexs, answer) > 0; }

void DCQuizProgress::Save() const { DCInfo::instance().set_dcQuizProgress(*this); }

}  // namespace QRN2::DC
