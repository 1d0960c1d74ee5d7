/*
 * Runs the day's quiz from question to question. Show loads the progress, ChangeQuiz resumes or
 * draws a question, OnQuizShow opens it for play, RecordAnswer books the answer, and GoOn leads to
 * the next question, the offer of a life or the end. Two fields steer this: status is set to
 * Enable by OnQuizShow and taken back by an answer or by Hide, and a _progress.leftTime of zero
 * makes the next ChangeQuiz draw a new question. Changes to _progress are followed by a Save, so
 * the quiz can be taken up again.
 */
#include "challenge/quiz/dc_quiz_controller.h"

#include "challenge/dc_controller.h"
#include "challenge/dc_manager.h"
#include "challenge/quiz/dc_prop_button.h"
#include "challenge/quiz/dc_quiz_life_panel.h"
#include "challenge/quiz/dc_quiz_panel.h"
#include "challenge/quiz/dc_quiz_starbar.h"
#include "challenge/quiz/dc_quiz_time_panel.h"
#include "challenge/records/dc_earnings.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "framework/text/format.h"
#include "resources/remote_res_download_manager.h"
#include "services/ads/game_ad_manager.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;
using BaseFramework::Format;
using Const::Value::DC_QUIZ_COUNT_PERDAY;
namespace Name = Const::AssetBundle::Name;

namespace QRN2::DC {
namespace {

constexpr int kTutorialFreeUses = 3;
// The right answer always stays, so at most the others can go.
constexpr int kMostRemoved = DCQuizProgress::kAnswerCount - 1;
constexpr float kGuideDelaySeconds = 0.3f;
constexpr float kVerdictSeconds = 0.5f;
/// Lets the star bar fill after the day's last right answer.
constexpr float kLastAnswerSeconds = 1;
/// Kept for a question that is paused between running out and the clock's next tick: none at all would mean
/// that it has been answered.
constexpr float kLastMomentSeconds = 0.01f;

bool IsTutorialDone() { return PlayerData::guideInfo().isDCGuideDone(); }

/// A free use if there is one, else coins. Opens the shop for a player who has neither.
bool Pay(AbsProps& props, std::string_view freeReason, std::string_view coinReason) {
  // Coins are asked for only when no free use could be taken.
  if (props.CostFreeCount(freeReason) || PlayerData::coinInfo().CostCoins(props.COST, coinReason))
    return true;
  StatusManager::instance().shopShowFrom = DLG_SHOP::DAILY_CHALLENGE_NO_GEMS;
  DialogManager::instance().Open(Const::Dialog::SHOP);
  return false;
}

}  // namespace

void DCQuizController::Awake() {
  instance = this;
  buttonChange->onClick.Add(this, &DCQuizController::OnChangeClick);
  buttonRemove->onClick.Add(this, &DCQuizController::OnRemoveClick);
}

void DCQuizController::Start() {
  _month = DCController::instance->month();
  DCQuizAnswerStateInfo::instance().CheckLoadStates(_month);
}

void DCQuizController::Update() {
  const PropsInfo& props = PlayerData::proposInfo();
  changeBtn->Refresh(props.change.COST, props.change.freeCount());
  removeBtn->Refresh(props.remove.COST, props.remove.freeCount());
  // Reacts to the change and not to the state, so covering the screen pauses once and uncovering
  // it continues once.
  if (const bool isCovered = Input::isCovered(); std::exchange(_wasCovered, isCovered) != isCovered)
    isCovered ? QuizPaused() : QuizContinue();
}

void DCQuizController::Show() {
  _progress = DCInfo::instance().dcQuizProgress();
  quizPanel->MoveIn();
  quizPanel->lifePanel->InitLife(_progress.leftLife);
  ChangeQuiz();
  if (!IsTutorialDone()) {
    PlayerData::proposInfo().change.AddFreeCount(kTutorialFreeUses);
    PlayerData::proposInfo().remove.AddFreeCount(kTutorialFreeUses);
  }
  starBar->SetCorrectCount(_progress.correctCount);
  starBar->MoveIn();
  bottomMenu->PlayIn();
  // From here on a dialog stops the clock while it is open. Hide removes both handlers.
  DialogManager::instance().onDialogOpen.Add(this, &DCQuizController::QuizPaused);
  DialogManager::instance().onDialogClose.Add(this, &DCQuizController::QuizContinue);
  LogEvent(SCR_DAILY_CHALLENGE_QUIZ::NAME, COMMON::SHOW_FROM, StatusManager::instance().dcQuizShowFrom);
}

void DCQuizController::Hide(bool keepStarBar) {
  // Set first, so that QuizContinue does nothing if a dialog closes while the quiz is leaving.
  status = CommonStatus::Disable;
  if (!keepStarBar) starBar->MoveOut();
  bottomMenu->PlayOut();
  quizPanel->MoveOut();
  // The reading is dropped here, so leaving in the middle of a question takes a QuizPaused first,
  // as in DCTopMenu.
  quizPanel->PauseTimeDown();
  if (_quizBean) _progress.Save();
  SaveStates();
  DialogManager::instance().onDialogOpen.Remove(this);
  DialogManager::instance().onDialogClose.Remove(this);
}

void DCQuizController::ChangeQuiz() {
  const DCManager& content = DCManager::instance();
  // Time left means an open question: paused at 12 seconds, it comes back with 12 seconds and its
  // removed answers. If the lookup gives null, a new question is drawn instead.
  _quizBean = _progress.leftTime > 0 ? content.GetDCQuizBean(_month, _progress.quizIndex) : nullptr;
  if (_quizBean) {
    // A newer pack may have moved the right answer to a place that was emptied.
    std::erase(_progress.removeIndexs, _quizBean->rightIndex);
  } else {
    _quizBean = content.GetRandomDCQuizBean(_month);
    _progress.quizIndex = _quizBean->index;
    _progress.leftTime = Const::Value::DC_QUIZ_TIME;
    _progress.removeIndexs.clear();
  }
  _progress.Save();

  // Logs the start of each question number once: resuming question 3, or changing it for another,
  // finds its index 2 already stored.
  if (Stored<int>& reported = DCInfo::instance().isDCTodayQuizStart; reported() < _progress.index) {
    reported = _progress.index;
    LogEvent(ACT_DAILY_CHALLENGE_QUIZ::NAME, COMMON::START, Format(COMMON::QUIZ_X, _progress.index + 1));
  }
  // Lasts until the panel calls OnQuizShow. The prop buttons and QuizContinue ask for Enable, so
  // they do nothing in between.
  status = CommonStatus::Ready;
  quizPanel->Refresh(*_quizBean, _progress, {this, &DCQuizController::OnQuizShow},
                     {this, &DCQuizController::OnQuizTimeFinish});
}

void DCQuizController::OnQuizShow() {
  status = CommonStatus::Enable;
  if (IsTutorialDone()) return;
  RemoteResDownloadManager::instance().EventEnable(false);
  const auto openGuide = [this] {
    // Comes before the check, so that it is restored even if the question was answered or left
    // within the 0.3 seconds and no guide opens.
    RemoteResDownloadManager::instance().EventEnable(true);
    if (status == CommonStatus::Enable) DialogManager::instance().Open(Const::Dialog::DC_GUIDE);
  };
  Invoke(kGuideDelaySeconds, {this, openGuide});
}

void DCQuizController::OnQuizCorrect(Vec2 ansPos) {
  // Counted before RecordAnswer, which saves and reckons _progress as it stands.
  ++_progress.correctCount;
  starBar->SetCorrectCount(_progress.correctCount, /*time=*/0, ansPos);
  RecordAnswer(DCQuizAnswerState::State::Correct, Name::SOUND_QUIZ_CORRECT,
               ACT_DAILY_CHALLENGE_QUIZ::FINISH_RIGHT);
  // Asked after RecordAnswer has raised the index. The last answer then waits 0.5 + 1 = 1.5
  // seconds.
  const float linger = _progress.IsFinished() ? kLastAnswerSeconds : 0;
  Invoke(kVerdictSeconds + linger, {this, &DCQuizController::GoOn});
}

void DCQuizController::OnQuizWrong() {
  --_progress.leftLife;
  quizPanel->lifePanel->LifeReduce();
  RecordAnswer(DCQuizAnswerState::State::Wrong, Name::SOUND_GAME_WRONG,
               ACT_DAILY_CHALLENGE_QUIZ::FINISH_WRONG);
  Invoke(kVerdictSeconds, {this, &DCQuizController::GoOn});
}

void DCQuizController::RecordAnswer(DCQuizAnswerState::State state, std::string_view sound,
                                    std::string_view action) {
  status = CommonStatus::Disable;
  quizPanel->PauseTimeDown();
  ++_progress.index;
  // Marks the question as answered, so that coming back after leaving at this point draws a new
  // one.
  _progress.leftTime = 0;
  _progress.Save();
  DCEarnings::instance().Reckon(_progress);
  DCQuizAnswerStateInfo::instance().SetState(_month, _progress.quizIndex, state);
  SaveStates();
  SoundManager::instance().Play(sound);
  // The index is already raised, so question 3 is reported as 3, matching the index + 1 of its
  // start.
  LogEvent(ACT_DAILY_CHALLENGE_QUIZ::NAME, action, Format(COMMON::QUIZ_X, _progress.index));
}

void DCQuizController::GoOn() {
  // Checked before the lives: the last question ends the day even if it cost the last life, and no
  // video is offered.
  if (_progress.index >= DC_QUIZ_COUNT_PERDAY) return OnFinish();
  _progress.leftLife > 0 ? ChangeQuiz() : OnLifeEmpty();
}

void DCQuizController::OnLifeEmpty() {
  if (!GameAdManager::IsCanShowAD(Placements::kReward, COMMON::DAILY_CHALLENGE, true)) return OnFinish();
  DialogManager::instance().Open(Const::Dialog::DC_DEAD);
}

// The player goes on with a new question, and the Save in ChangeQuiz keeps the added life.
void DCQuizController::AddQuizLife() {
  _progress.leftTime = 0;
  ++_progress.leftLife;
  DCEarnings::instance().Reckon(_progress);
  quizPanel->lifePanel->LifeIncrease();
  ChangeQuiz();
}

void DCQuizController::OnFinish() {
  _progress.Save();
  StatusManager::instance().dcMenuShowFrom = COMMON::DAILY_CHALLENGE_QUIZ;
  DCController::instance->ShowClearingStar(_progress.GetStar());
  DCEarnings::instance().CloseDay();
}

void DCQuizController::OnChangeClick() {
  if (status != CommonStatus::Enable) return;
  LogEvent(SCR_DAILY_CHALLENGE_QUIZ::NAME, SCR_DAILY_CHALLENGE_QUIZ::CLICK_BTN_CHANGE);
  if (!Pay(PlayerData::proposInfo().change, "dc_change", ACT_GEMS_COST::COST_CHANGE)) return;
  // Cleared only once paid for. The index, the lives and the correct count stay, so the new
  // question takes the old one's number.
  _progress.leftTime = 0;
  ChangeQuiz();
}

void DCQuizController::OnRemoveClick() {
  if (status != CommonStatus::Enable || std::ssize(_progress.removeIndexs) >= kMostRemoved) return;
  LogEvent(SCR_DAILY_CHALLENGE_QUIZ::NAME, SCR_DAILY_CHALLENGE_QUIZ::CLICK_BTN_REMOVE);
  if (!Pay(PlayerData::proposInfo().remove, "dc_remove", ACT_GEMS_COST::COST_REMOVE)) return;
  int answer = 0;
  // Ends because the check above leaves at least one wrong answer standing. With 2 right and 0
  // removed, draws of 0 and 2 are repeated until another comes.
  do {
    answer = Random::Range(0, DCQuizProgress::kAnswerCount);
  } while (answer == _quizBean->rightIndex || _progress.IsRemoved(answer));
  _progress.removeIndexs.push_back(answer);
  quizPanel->RemoveAnswer(answer);
  _progress.Save();
}

void DCQuizController::QuizPaused() {
  // A stopped clock is left alone, so a second pause, such as a dialog over a covered screen, does
  // not overwrite the seconds kept.
  if (!quizPanel->timePanel->isTimeDowning()) return;
  _progress.leftTime = std::max(quizPanel->PauseTimeDown(), kLastMomentSeconds);
  _progress.Save();
}

void DCQuizController::QuizContinue() {
  if (status != CommonStatus::Enable) return;
  quizPanel->StartTimeDown({this, &DCQuizController::OnQuizTimeFinish}, _progress.leftTime);
}

void DCQuizController::OnApplicationPause(bool paused) {
  if (!_quizBean || !DCController::instance->isInQuiz()) return;
  if (!paused) return QuizContinue();
  // Prefs::Save comes last, after the progress and the answer states have been handed over.
  QuizPaused();
  SaveStates();
  Prefs::Save();
}

void DCQuizController::OnDestroy() { SaveStates(); }

void DCQuizController::SaveStates() const {
  // States change only when an answer is recorded, so without a question there is nothing to
  // write.
  if (_quizBean) DCQuizAnswerStateInfo::instance().SaveStates(_month);
}

void DCQuizController::Describe(Fields& fields) {
  fields("starBar", starBar)("quizPanel", quizPanel)("bottomMenu", bottomMenu);
  fields("changeBtn", changeBtn)("removeBtn", removeBtn)("buttonChange", buttonChange)("buttonRemove",
                                                                                       buttonRemove);
}

}  // namespace QRN2::DC
