/*
 * Decides what a swiped word counts for and ends the level when no row is left. `CheckAnswer`
 * looks for the word among the rows, then among the level's extra words, and refuses it if it is
 * in neither. A newly found board word goes on to `CheckComplete`, which saves the board and may
 * start `Complete`. That routine waits for play, reports, clears the stored words and progress,
 * and passes the level.
 */
#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/levels/level_bean.h"
#include "core/records/player_data.h"
#include "framework/text/localization.h"
#include "level/board/word.h"
#include "level/board/word_content.h"
#include "level/combo/combo_panel.h"
#include "level/extra/extra_button.h"
#include "level/level_analytics.h"
#include "level/motions.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "level/spin/spin_button.h"
#include "level/wheel/selected_panel.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/message_manager.h"

// How the board judges words, and how it completes.

using namespace engine;
using namespace Const::Analytics;
using namespace Const::AssetBundle::Name;
using AnalyticsUtil::LogEvent;

AnswerType WordContent::CheckAnswer(const std::string& answer) {
  // A swipe turned away here breaks the combo, but it is not logged and does not enter the level's
  // count of failed words.
  if (commonStatus != CommonStatus::Enable || _words.empty() || answer.empty()) {
    _comboPanel->AddFail();
    return AnswerType::Error;
  }
  LevelAnalytics::WordSwiped(_levelStructInfo);
  // The rows come first, so a word that is both an answer and an extra word fills its row.
  if (Word* row = FindRow(answer)) return TakeBoardWord(*row);
  return _levelBean->IsExtraWord(answer) ? TakeExtraWord(answer) : RefuseWord(answer);
}

AnswerType WordContent::TakeBoardWord(Word& row) {
  menus().spinButton()->WordFailedClear();
  // A repeated word ends here and leaves the combo as it was, neither longer nor broken.
  if (row.isAnswered()) {
    row.Shake();
    return AnswerType::InvalidAnswer;
  }
  QuestAchieveMessager::SendEvent(GameTasks::kBoardWord);
  // Marks all the letters as revealed at once, so `CheckComplete` below already sees a full row
  // while the letters are still flying.
  row.ShowAnswer(_selectedPanel->GetBlockPositions());
  _comboPanel->AddCombo();
  if (row.isBonus()) {
    QuestAchieveMessager::SendEvent(GameTasks::kBonusWord);
    CoinPanelManager::instance().AddCoin(Const::Value::BONUS_REWARD, CenterOf(row.object()),
                                         ACT_GEMS_EARN::REWARD_BONUS_WORD);
  }
  CheckComplete();
  return AnswerType::Answer;
}

AnswerType WordContent::TakeExtraWord(const std::string& word) {
  menus().spinButton()->WordFailedClear();
  // Ends the run of wrong words, even for an extra word found before, but does not touch the
  // combo.
  _comboPanel->CleanFail();
  if (PlayerData::extraInfo().IsWordExist(word)) {
    menus().extraButton()->PlayShake();
    return AnswerType::InvalidExtra;
  }
  QuestAchieveMessager::SendEvent(GameTasks::kExtraWord);
  // Logs an extra word that comes before any other and before any finished row. A row with only
  // some letters revealed still counts as unanswered.
  if (PlayerData::extraInfo().GetWords().empty() && UnansweredWords().size() == _words.size()) {
    LogEvent(ACT_LEVEL_EXTRA_FIRST::NAME, LevelUtil::AanlyticsLevelName(), word);
  }
  if (!PlayerData::guideInfo().isExtraGuideDone()) DialogManager::instance().Open(Const::Dialog::EXTRA_GUIDE);
  SoundManager::instance().Play(SOUND_GAME_EXTRA);
  menus().extraButton()->AddExtraWordAdd(word, _selectedPanel->object().position());
  return AnswerType::Extra;
}

AnswerType WordContent::RefuseWord(const std::string& word) {
  // The message is about length alone. With rows of 3, 4 and 5 letters, a wrong word of 6 brings
  // it up and a wrong word of 4 does not. Rows already answered count too.
  if (std::ranges::none_of(_words, [&](const auto& row) { return row->word().size() == word.size(); })) {
    MessageManager::instance().ShowCenterMessage(
        BaseFramework::Localize(Const::TextKey::SCR_GAME_WRONGWORDLENGTH));
  }
  SoundManager::instance().Play(SOUND_GAME_WRONG);
  ++_failedCount;
  // Kept per word beside the total: one word refused twice and another once make a total of 3 and
  // entries of 2 and 1.
  ++_failedWords[word];
  ++PlayerData::levelInfo().curLevelFailCount;
  _comboPanel->AddFail();
  menus().spinButton()->WordFailedAdd();
  return AnswerType::Error;
}

void WordContent::CheckComplete() {
  // `Complete` sets `Disable`, so calls made while it waits neither save again nor start a second
  // pass.
  if (commonStatus != CommonStatus::Enable) return;
  SaveLevelProgress();
  if (UnansweredWords().empty()) StartRoutine(Complete());
}

// The full board stays saved until the frame of the pass, which also clears it: whenever the game is killed,
// the level is either still won or passed, and nothing of it is left for the next.
Routine WordContent::Complete() {
  // Comes before the wait, so that swipes and props are refused while the full board waits for
  // play to go on.
  commonStatus = CommonStatus::Disable;
  while (!GameController::IsPlaying()) co_await NextFrame();
  // Must run before `ClearWords`, as it reads the extra words that the next line removes.
  ReportWords();
  PlayerData::extraInfo().ClearWords();
  ClearLevelProgress();
  GameController::GetInstance()->WillComplete();
}

void WordContent::ReportWords() const {
  const std::string level = LevelUtil::AanlyticsLevelName();
  const std::vector<std::string>& extras = PlayerData::extraInfo().GetWords();
  LogEvent(ACT_LEVEL_EXTRA_COUNT::NAME, level, static_cast<int>(extras.size()));
  for (const std::string& word : extras) LogEvent(ACT_LEVEL_EXTRA_WORD::NAME, level, word);
  LogEvent(ACT_LEVEL_FAIL_COUNT::NAME, level, _failedCount);
  for (const auto& [word, count] : _failedWords) {
    // Sends one event per refusal, so a word refused three times is logged three times.
    for (int i = 0; i < count; ++i) LogEvent(ACT_LEVEL_FAIL_WORD::NAME, level, word);
  }
}
