#pragma once

#include <map>
#include <memory>

#include "core/records/stored.h"
#include "framework/singleton.h"
#include "story/quiz/quiz_info_bean.h"

/// The player's record of the story quizzes.
class QuizInfo : public BaseFramework::Singleton<QuizInfo> {
 public:
  using Record = std::shared_ptr<QuizInfoBean>;

  static constexpr char STORY_QUIZ_INDEX[] = "story_quiz_index_";

  /// The story whose medal was won last and has yet to be presented in the archive; -1 for none.
  Stored<int> quizMasterCollect{"QuizMasterCollect", -1};
  /// The last step of the tutorial that was reached, from 1 to 4.
  Stored<int> quizGuideStep{"QUIZ_GUIDE_STEP"};
  /// On the player's first day.
  Stored<bool> isAnsweredQuiz{"IS_ANSWERED_QUIZ"};
  Stored<bool> isAnsweredRightQuiz{"IS_ANSWERED_RIGHT_QUIZ"};

  /// Switches itself on for good once the first chip is placed.
  bool isQuizUnlock();

  /// Never null. Every screen shares the one record of a story.
  const Record& GetQuizInfoByStoryIndex(int storyIndex);
  void SetQuizInfoByStoryIndex(int storyIndex, const QuizInfoBean& record);
  /// Forgets the progress in every story.
  void ClearQuizInfo();

  /// Among the finished stories.
  int GetCollectedMedalCount();

 private:
  Stored<bool> _isQuizUnlock{"is_quiz_unlock"};
  std::map<int, Record> _storyQuizPanelInfos;
};
