/*
 * Keeps one shared record per story in memory, read from Prefs on first request, and writes a
 * record back when its bean saves itself. It also decides when the quiz unlocks and counts the
 * medals.
 */
#include "story/quiz/quiz_info.h"

#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "story/story_manager.h"

using namespace Const::Value;
using namespace engine;

namespace {

std::string KeyOf(int storyIndex) { return QuizInfo::STORY_QUIZ_INDEX + std::to_string(storyIndex); }

}  // namespace

QuizInfo& PlayerData::quizInfo() { return QuizInfo::instance(); }

bool QuizInfo::isQuizUnlock() {
  const StoryInfo& progress = PlayerData::storyInfo();
  const std::pair reached{progress.unlockStoryIndex(), progress.unlockSectionIndex()};
  // Pairs compare by story first, so any later story is enough, whatever its section.
  if (!_isQuizUnlock() && reached >= std::pair(QUIZ_UNLOCK_STORY_INDEX, QUIZ_UNLOCK_SECTION_INDEX)) {
    _isQuizUnlock = true;
  }
  return _isQuizUnlock();
}

const QuizInfo::Record& QuizInfo::GetQuizInfoByStoryIndex(int storyIndex) {
  // Creates an empty entry on first use. The returned reference dies with that entry in
  // ClearQuizInfo; copy the pointer to keep the record longer.
  Record& record = _storyQuizPanelInfos[storyIndex];
  if (!record) record = std::make_shared<QuizInfoBean>(storyIndex, Prefs::GetString(KeyOf(storyIndex)));
  return record;
}

void QuizInfo::SetQuizInfoByStoryIndex(int storyIndex, const QuizInfoBean& record) {
  Prefs::SetString(KeyOf(storyIndex), record.ToString());
  Prefs::Save();
}

void QuizInfo::ClearQuizInfo() {
  _storyQuizPanelInfos.clear();
  for (int story = 0; story < StoryManager::instance().GetStoryCount(); ++story)
    Prefs::DeleteKey(KeyOf(story));
}

int QuizInfo::GetCollectedMedalCount() {
  int medals = 0;
  // The unlocked story itself is left out: with index 3, stories 0 to 2 are counted.
  for (int story = 0; story < PlayerData::storyInfo().unlockStoryIndex(); ++story) {
    medals += GetQuizInfoByStoryIndex(story)->isComplete;
  }
  return medals;
}
