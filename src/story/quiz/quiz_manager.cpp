/*
 * Loads the quiz table as a text asset, turns its rows into questions grouped by story, and
 * answers queries on them. LoadAsync hands the text to Parse, which reads each row with ReadRow,
 * numbers it within its story and files it with Add. The queries return pointers into _quizBeans,
 * so a list must not be used after another Parse.
 */
#include "story/quiz/quiz_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/const/asset_bundle.h"
#include "framework/log.h"
#include "framework/tasks/timed_load.h"
#include "framework/text/text_table.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;
using namespace StringExtension;

namespace {

// The jump to 8 leaves columns 4 to 7 for the answers; kPosition is then 9 and kCellCount 10.
enum Cell { kStory, kChips, kRelative, kTitle, kFirstAnswer, kRightLetter = 8, kPosition, kCellCount };

void LogBadRow(const TextRow& row, std::string_view why) {
  Log::E(typeid(QuizBean), "Init quiz bean error: {0}", JoinAll(row, ","));
  Log::E(typeid(QuizBean), "{0}", why);
}

// Throws on text that is no number and on negatives; ReadRow catches this and drops the row.
int ReadNumber(const std::string& cell) {
  const auto number = Parse<int>(cell);
  if (!number || *number < 0) throw std::invalid_argument("not a count: " + cell);
  return *number;
}

// Only the first letter counts, in either case: "C" gives 2.
int ReadLetter(const std::string& cell) {
  const int index = ToLower(cell)[0] - 'a';
  if (index < 0 || index >= QuizBean::kAnswerCount) throw std::invalid_argument("not an answer: " + cell);
  return index;
}

// Unlike the other readers it does not throw: a bad position is logged and replaced by the origin,
// and the question is kept. "120,-40" gives {120, -40}.
engine::Vec2 ReadPosition(const TextRow& row) {
  const auto numbers = Split(row[kPosition], ",");
  if (numbers.size() == 2) {
    const auto x = Parse<int>(numbers[0]), y = Parse<int>(numbers[1]);
    if (x && y) return {*x, *y};
  }
  LogBadRow(row, "not a position: " + row[kPosition]);
  return {0, 0};
}

std::optional<QuizBean> ReadRow(const TextRow& row) try {
  if (row.size() != kCellCount) {
    Log::E(typeid(QuizBean), "Init quiz bean count not equal 10: {0}", JoinAll(row, ","));
    return std::nullopt;
  }
  QuizBean quiz;
  // The table counts stories from 1, the code from 0.
  quiz.storyIndex = ReadNumber(row[kStory]) - 1;
  quiz.unlockIndex = ReadNumber(row[kChips]);
  quiz.isRelative = EqualsIgnoreCase(row[kRelative], "true");
  quiz.quizTitle = row[kTitle];
  for (int i = 0; i < QuizBean::kAnswerCount; ++i) {
    // The braces build a two-character string, so the second answer starts with "B.".
    quiz.quizAnswers[i] = std::string{static_cast<char>('A' + i), '.'} + row[kFirstAnswer + i];
  }
  quiz.rightIndex = ReadLetter(row[kRightLetter]);
  quiz.position = ReadPosition(row);
  return quiz;
} catch (const std::invalid_argument& error) {
  LogBadRow(row, error.what());
  return std::nullopt;
}

}  // namespace

void QuizManager::LoadAsync(engine::Callback<> finish) {
  if (loadingStatus == LoadingStatus::Loaded) return finish();
  if (loadingStatus == LoadingStatus::Loading) return;
  // Set before the request, so that a call made while it runs stops at the check above.
  loadingStatus = LoadingStatus::Loading;
  const auto arrive = [this, finish](const engine::AssetPtr<engine::TextAsset>& asset) {
    Log::I(this, "Load quiz textasset finish");
    // A missing asset is parsed as empty text, so Parse still sets the status to Loaded before
    // finish runs.
    Parse(asset ? std::string_view(asset->text()) : "");
    finish();
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::TextAsset>(
      Const::AssetBundle::Path::QUIZ, Const::AssetBundle::Name::QUIZ, {}, {this, arrive}, true, true);
}

engine::Routine QuizManager::Load() { return TimedLoad(LogTag::Of(this), {this, &QuizManager::LoadAsync}); }

void QuizManager::Parse(std::string_view text) {
  // Set before the text is checked, so a failed load also counts as loaded and LoadAsync does not
  // try again. The table is cleared only after the check, so unreadable text leaves the previous
  // questions in place.
  loadingStatus = LoadingStatus::Loaded;
  const auto rows = TsvUtil::LoadTsv(text);
  if (!rows) return Log::E(this, "Load quiz data error");

  Log::I(this, "Parse quiz data start");
  _quizBeans.clear();
  std::optional<int> lastStory;
  int counter = 0;
  for (const TextRow& row : *rows) {
    auto quiz = ReadRow(row);
    if (!quiz) continue;
    // Numbering restarts whenever the story changes, which relies on a story's rows standing
    // together. lastStory starts empty, so the first row counts as a change too.
    if (std::exchange(lastStory, quiz->storyIndex) != quiz->storyIndex) counter = 0;
    // Only accepted rows are counted: a bad row between two good ones leaves them numbered 0 and
    // 1. Saved records refer to questions by this number, so adding or removing an earlier row
    // shifts what they point to.
    quiz->indexInStory = counter++;
    Add(std::move(*quiz));
  }
  Log::I(this, "parse quiz data end, level count {0}", _quizBeans.size());
}

void QuizManager::Add(QuizBean quiz) {
  std::vector<QuizBean>& story = _quizBeans[quiz.storyIndex];
  // Searches from the back for the last question with the same chip count. base() of that reverse
  // iterator is the place just after it, so with chip counts 1, 1, 2 a new 1 goes in at index 2. A
  // new chip count goes to the end.
  const auto lastOfGroup =
      std::ranges::find(story.rbegin(), story.rend(), quiz.unlockIndex, &QuizBean::unlockIndex);
  story.insert(lastOfGroup == story.rend() ? story.end() : lastOfGroup.base(), std::move(quiz));
}

// Nothing means the story is unknown; an empty list means it is known but no question matched.
std::optional<QuizManager::QuizList> QuizManager::Select(
    int storyIndex, const std::function<bool(const QuizBean&)>& wanted) const {
  const auto story = _quizBeans.find(storyIndex);
  if (story == _quizBeans.end()) return std::nullopt;
  QuizList list;
  for (const QuizBean& quiz : story->second) {
    if (wanted(quiz)) list.push_back(&quiz);
  }
  return list;
}

std::optional<QuizManager::QuizList> QuizManager::GetQuizs(int storyIndex) const {
  return Select(storyIndex, [](const QuizBean&) { return true; });
}

std::optional<QuizManager::QuizList> QuizManager::GetQuizs(int storyIndex, int chipIndex) const {
  auto group = Select(storyIndex, [=](const QuizBean& quiz) { return quiz.unlockIndex == chipIndex; });
  // An empty group becomes nothing here, whereas GetUnlockQuizs can return an empty list.
  return group && !group->empty() ? group : std::nullopt;
}

std::optional<QuizManager::QuizList> QuizManager::GetUnlockQuizs(int storyIndex, int chipIndex) const {
  return Select(storyIndex, [=](const QuizBean& quiz) { return quiz.unlockIndex <= chipIndex; });
}

const QuizBean* QuizManager::GetRelativeQuiz(int storyIndex, int chipIndex) const {
  const QuizList group = GetQuizs(storyIndex, chipIndex).value_or(QuizList());
  // If several questions of the group are marked relative, the first in table order wins.
  const auto relative = std::ranges::find_if(group, &QuizBean::isRelative);
  return relative == group.end() ? nullptr : *relative;
}

int QuizManager::GetQuizCount(int storyIndex) const {
  const auto story = _quizBeans.find(storyIndex);
  return story == _quizBeans.end() ? 0 : static_cast<int>(story->second.size());
}
