#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common_status.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"
#include "story/quiz/quiz_bean.h"

/// The questions of every story, read once from their table. The table keeps a story's rows together and in
/// the order in which they unlock, so a question's place in any list from its story's start is its
/// `indexInStory`. Questions last as long as the table.
class QuizManager : public BaseFramework::Singleton<QuizManager> {
 public:
  using QuizList = std::vector<const QuizBean*>;

  LoadingStatus loadingStatus = LoadingStatus::Idle;

  /// `finish` runs whether or not there is a table. A call during the load is dropped.
  void LoadAsync(engine::Callback<> finish);
  engine::Routine Load();
  /// Replaces the table. Bad rows are logged and left out.
  void Parse(std::string_view text);

  /// Each gives nothing for a story that the table does not hold.
  std::optional<QuizList> GetQuizs(int storyIndex) const;
  /// Those that unlock with exactly that many chips; nothing when there are none.
  std::optional<QuizList> GetQuizs(int storyIndex, int chipIndex) const;
  std::optional<QuizList> GetUnlockQuizs(int storyIndex, int chipIndex) const;
  const QuizBean* GetRelativeQuiz(int storyIndex, int chipIndex) const;
  int GetQuizCount(int storyIndex) const;

 private:
  void Add(QuizBean quiz);
  std::optional<QuizList> Select(int storyIndex, const std::function<bool(const QuizBean&)>& wanted) const;

  /// By story; within one, the questions of a chip count lie together.
  std::map<int, std::vector<QuizBean>> _quizBeans;
};
