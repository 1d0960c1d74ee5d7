/*
 * Tracks one story's quiz: which questions were answered right or wrong, which one is on offer,
 * and how long the cool-down lasts. GetCurrentQuizBean picks a question and holds on to it until
 * Answer or Error records the result; both end in Save, which clears the offer and stores the
 * record as text through QuizInfo. Read and ToString share one comma-separated layout and must
 * change together.
 */
#include "story/quiz/quiz_info_bean.h"

#include <algorithm>

#include "core/const/value.h"
#include "core/status_manager.h"
#include "framework/extensions/list_extension.h"
#include "framework/time/date_util.h"
#include "story/quiz/quiz_info.h"
#include "story/quiz/quiz_manager.h"

using namespace BaseFramework;
using namespace StringExtension;
using namespace Const::Value;
using QuizList = QuizManager::QuizList;

namespace {

// The order in which ToString writes the fields.
enum Field { kComplete, kRight, kErrors, kLastTime, kCurrent, kFieldCount };

/// Keeps the seconds within an int, however far the clock is moved.
constexpr double kLongestSeconds = 1e9;

bool Holds(const std::vector<int>& indexes, int index) { return std::ranges::count(indexes, index) > 0; }

// Gives null for an index outside the list, which a stored record can contain.
const QuizBean* At(const QuizList& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

QuizInfoBean::QuizInfoBean(int story, std::string_view stored) : storyIndex(story) {
  // A failed Read may have filled some fields already, so the whole record is replaced. The inner
  // call cannot recurse further, because an empty text is not read.
  if (!stored.empty() && !Read(stored)) *this = QuizInfoBean(story, "");
}

bool QuizInfoBean::Read(std::string_view stored) try {
  const auto fields = Split(stored, ",");
  if (fields.size() < kFieldCount) return false;
  isComplete = EqualsIgnoreCase(fields[kComplete], "True");
  // Empty entries are dropped so that an empty field gives an empty list; a fresh record is
  // written as "False,,,,-1".
  rightIndexes = SplitTo<int>(fields[kRight], "|", SplitOptions::RemoveEmptyEntries);
  errorIndexes = SplitTo<int>(fields[kErrors], "|", SplitOptions::RemoveEmptyEntries);
  lastTime = engine::DateTime::ParseExact(fields[kLastTime], DateUtil::defaultDateFormat);
  const auto current = Parse<int>(fields[kCurrent]);
  _currentIndex = current.value_or(kNone);
  // An empty time is valid and means no wrong answer yet; a time that is present but unreadable
  // rejects the record.
  return current && (lastTime || fields[kLastTime].empty());
} catch (const std::invalid_argument&) {
  return false;
}

std::string QuizInfoBean::ToString() const {
  return Format("{0},{1},{2},{3},{4}", isComplete ? "True" : "False", JoinAll(rightIndexes, "|"),
                JoinAll(errorIndexes, "|"), lastTime ? DateUtil::GetDateString(*lastTime) : "",
                _currentIndex);
}

const QuizBean* QuizInfoBean::GetCurrentQuizBean(int story, int chipIndex) {
  const QuizManager& table = QuizManager::instance();
  const QuizList unlocked = table.GetUnlockQuizs(story, chipIndex).value_or(QuizList());
  if (unlocked.empty()) return nullptr;
  // The index is used directly as a place in the unlocked list, which works because that list
  // begins at the story's first question.
  if (_currentIndex != kNone) return At(unlocked, _currentIndex);

  const QuizBean* quiz = table.GetRelativeQuiz(story, chipIndex);
  // The question tied to this chip count goes first, but only while it has never been tried; after
  // that the choice is left to Draw.
  if (!quiz || Holds(rightIndexes, quiz->indexInStory) || Holds(errorIndexes, quiz->indexInStory)) {
    quiz = Draw(unlocked);
  }
  if (quiz) _currentIndex = quiz->indexInStory;
  return quiz;
}

// Makes one weighted roll between two pools. With weights of 7 and 3, say, a roll below 7 takes an
// unanswered question and any other a missed one. An empty pool has its share cut from the range,
// and two empty pools give null. With three questions unlocked, 0 right and 1 missed twice, the
// pools are {1, 2} and {1, 1}: a missed question is still unanswered, and each miss adds to its
// chance.
const QuizBean* QuizInfoBean::Draw(const QuizList& unlocked) const {
  QuizList unanswered, missed;
  for (int index = 0; index < std::ssize(unlocked); ++index) {
    if (!Holds(rightIndexes, index)) unanswered.push_back(unlocked[index]);
  }
  for (const int index : errorIndexes) {
    if (const QuizBean* quiz = At(unlocked, index)) missed.push_back(quiz);
  }
  const int roll = engine::Random::Range(unanswered.empty() ? QUIZ_UNANSWER_PRO : 0,
                                         QUIZ_UNANSWER_PRO + (missed.empty() ? 0 : QUIZ_ERROR_PRO));
  return ListExtension::GetRandomItem(roll < QUIZ_UNANSWER_PRO ? unanswered : missed).value_or(nullptr);
}

void QuizInfoBean::Answer(int indexInStory) {
  // Duplicates must stay out, since completion is judged by comparing the length of this list with
  // the question count.
  if (!Holds(rightIndexes, indexInStory)) rightIndexes.push_back(indexInStory);
  std::erase(errorIndexes, indexInStory);
  if (std::ssize(rightIndexes) == QuizManager::instance().GetQuizCount(storyIndex)) {
    QuizInfo::instance().quizMasterCollect = storyIndex;
    isComplete = true;
  }
  Save();
}

void QuizInfoBean::Error(int indexInStory) {
  errorIndexes.push_back(indexInStory);
  lastTime = engine::Calendar::Now();
  Save();
}

void QuizInfoBean::Save() {
  // Cleared before writing, so the stored text ends in -1 and the next request chooses afresh.
  _currentIndex = kNone;
  QuizInfo::instance().SetQuizInfoByStoryIndex(storyIndex, *this);
}

void QuizInfoBean::Reset() {
  _currentIndex = kNone;
  lastTime.reset();
}

int QuizInfoBean::WaitSeconds() const {
  if (!lastTime || StatusManager::instance().isQuizNoCD) return -1;
  const double elapsed = (engine::Calendar::Now() - *lastTime).totalSeconds();
  // Clamped first, because casting a double that does not fit an int is undefined. The fraction is
  // cut off: with a cool-down of 60 seconds, 12.9 elapsed leaves 48. At 60 the result is 0, which
  // IsReady still treats as waiting; at 61 it is -1.
  return QUIZ_COUNT_DOWN_SECONDS - static_cast<int>(std::clamp(elapsed, -kLongestSeconds, kLongestSeconds));
}
