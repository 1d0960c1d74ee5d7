#include "playtest/head_start.h"

#include "core/debug/debug_actions.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "playtest/session.h"
#include "story/quiz/quiz_guide_dialog.h"
#include "story/quiz/quiz_info.h"
#include "story/story_manager.h"

namespace playtest {
namespace {

struct Tutorial {
  Stored<bool> GuideInfo::*isDone;
  /// The levels passed by a player who has it behind them.
  int levelsPassed;
};

constexpr Tutorial kTutorials[] = {
    {&GuideInfo::isFilmHeadDone, 0},         {&GuideInfo::isHomeGuideDone, 1},
    {&GuideInfo::isQuizGuideDone, 2},        {&GuideInfo::isExtraGuideDone, 3},
    {&GuideInfo::isHintGuideDone, 4},        {&GuideInfo::isArchiveButtonShowed, 5},
    {&GuideInfo::isAchieveGuideDone, 5},     {&GuideInfo::isBonusGuideDone, 6},
    {&GuideInfo::isDCGuideDone, 10},         {&GuideInfo::isGameDCGuideDone, 10},
    {&GuideInfo::isDailyBonusGuideDone, 13}, {&GuideInfo::isStickGuideDone, 36}};

/// The player has been here earlier today, so nothing that greets a new day is due.
void LogInEarlier() {
  TimeInfo& times = PlayerData::timeInfo();
  times.firstLoginTime = engine::Calendar::Today();
  times.lastLoginTime = engine::Calendar::Today();
  times.loginDayCount = 1;
}

/// The quiz's tutorial has had its question, the first of the first story, answered.
void PassQuizTutorial() {
  QuizInfo& quizzes = PlayerData::quizInfo();
  QuizInfoBean& record = *quizzes.GetQuizInfoByStoryIndex(QuizGuideDialog::kStory);
  record.rightIndexes = {0};
  quizzes.SetQuizInfoByStoryIndex(QuizGuideDialog::kStory, record);
  quizzes.quizGuideStep = QuizGuideDialog::kFarewellStep;
}

}  // namespace

void GiveHeadStart(int levelIndex) {
  if (engine::Prefs::HasKey(Const::PrefsKey::APP_VERSION))
    throw Failure("--level needs an empty data folder");
  PlayerData::versionInfo().UpdateAppVersion();
  PlayerData::settingInfo().isCCPAAccepted = true;
  LogInEarlier();
  DebugActions::JumpToLevel(levelIndex + 1);
  for (const Tutorial& tutorial : kTutorials)
    PlayerData::guideInfo().*tutorial.isDone = levelIndex >= tutorial.levelsPassed;
  if (PlayerData::guideInfo().isQuizGuideDone()) PassQuizTutorial();
}

int LevelCount() {
  const int lastStory = StoryManager::kMaxStoryCount - 1;
  return LevelUtil::GetTotalLevelCount(lastStory, LevelUtil::GetSectionCountInStory(lastStory) - 1);
}

}  // namespace playtest
