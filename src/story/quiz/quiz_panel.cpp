/*
 * Shows a story's quiz button, animates its changes of state and answers its taps. Refresh works
 * out the story, its chips and its question, then hands the state to set_quizStatus, which plays
 * the transition. An inactive button runs a countdown that ends by calling Refresh again as
 * active. A tap goes to the archive when its controller exists; otherwise it opens the question
 * or, during the countdown, shows how long is left.
 */
#include "story/quiz/quiz_panel.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/fx/image_effect.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "story/archive/story_archive_controller.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_menu.h"
#include "story/quiz/quiz_analytics.h"
#include "story/quiz/quiz_bean.h"
#include "story/quiz/quiz_dialog.h"
#include "story/quiz/quiz_guide_dialog.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/message_manager.h"
#include "ui/messages/move_view.h"
#include "ui/widgets/input_scroll_help.h"

using namespace BaseFramework;
using namespace engine;
using Const::Analytics::SCR_STORY_PASS;

namespace {

constexpr float kPopShowSeconds = 0.5f, kPopSeconds = 0.25f, kFlashSeconds = 0.5f, kBreathSeconds = 0.5f;
// The delays chain the effects. Either entrance takes 0.5 s (PopShow in one go, Pop as 0.25 s out
// and 0.25 s back), so the flash starts at 0.5 s. It takes 0.5 s each way and ends at 1.5 s, when
// the breathing begins.
constexpr float kFlashDelay = 0.5f, kBreathDelay = 1.5f, kTutorialDelay = 0.5f;
constexpr float kSwollenScale = 1.1f;
constexpr float kWaitingAlpha = 0.5f;
constexpr float kTipSeconds = 3;
constexpr int kMinute = 60;

bool IsOnCard() { return StoryArchiveController::GetInstance(); }

// Only the story in progress has a partial count. With story 4 in progress and 3 chips placed,
// story 4 gives 3 and story 2 gives its full number of sections.
int ChipsHeld(int storyIndex) {
  const StoryInfo& progress = PlayerData::storyInfo();
  return storyIndex == progress.unlockStoryIndex() ? progress.unlockSectionIndex()
                                                   : LevelUtil::GetSectionCountInStory(storyIndex);
}

}  // namespace

void QuizPanel::Refresh(QuizStatus status, int countDownSeconds, int storyIndex) {
  // Comes before everything else, even hiding, so that an earlier countdown can't tick on and make
  // the button active behind the new state.
  _countDown.Stop();
  if (status == QuizStatus::Hide) return set_quizStatus(status);

  _storyIndex = storyIndex == -1 ? PlayerData::storyInfo().currentStoryIndex : storyIndex;
  _unLockSectionIndex = ChipsHeld(_storyIndex);
  _quizInfoBean = PlayerData::quizInfo().GetQuizInfoByStoryIndex(_storyIndex);
  _quizBean = _quizInfoBean->isComplete ? nullptr
                                        : _quizInfoBean->GetCurrentQuizBean(_storyIndex, _unLockSectionIndex);
  // Covers both a completed quiz and a record that has no question to offer for these chips.
  if (!_quizBean) return set_quizStatus(QuizStatus::Hide);

  if (!IsOnCard()) buttonEffect->object().set_localPosition(_quizBean->position + buttonEffPosOffet);
  // A wait of 0 is already over, so it skips the countdown; a wait of 1 still counts.
  if (status == QuizStatus::Inactive && countDownSeconds <= 0) status = QuizStatus::Active;
  set_quizStatus(status);
  if (status == QuizStatus::Active) return BeginTutorialIfDue();
  _countDownSeconds = countDownSeconds;
  _countDown = StartRoutine(CountDownTime());
}

// Hiding switches the whole object off and no other state switches it on, so the caller has to
// activate it first, as StoryQuiz::UpdateQuizPanel does. Setting the same state again replays no
// transition.
void QuizPanel::set_quizStatus(QuizStatus status) {
  if (status == QuizStatus::Hide) object().SetActive(false);
  if (status != _quizStatus) PlayTransition(_quizStatus, status);
  quizText->object().SetActive(status == QuizStatus::Active);
  timeText->object().SetActive(status == QuizStatus::Inactive);
  _quizStatus = status;
}

void QuizPanel::PlayTransition(QuizStatus from, QuizStatus to) {
  Object& face = buttonEffect->object();
  // Breathing loops forever, so it has to be killed here. The scale then goes back to 1 because
  // PopShow takes the current scale as its target, and a button caught in mid-swell would settle
  // at the wrong size.
  tween::KillAll(face);
  face.set_localScale(1);
  if (to == QuizStatus::Hide) return;

  face.GetComponent<Image>()->set_alpha(to == QuizStatus::Active ? 1 : kWaitingAlpha);
  if (from == QuizStatus::Hide) PopShow(0);
  if (to == QuizStatus::Inactive) return;

  if (from == QuizStatus::Inactive) Pop(0);
  ButtonAdditive(kFlashDelay);
  Breathe(kBreathDelay);
  if (!StatusManager::instance().isAutoClickQuziBtn && !IsOnCard()) {
    SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_DAILY_REWARD);
  }
}

void QuizPanel::PopShow(float delay) {
  Object& face = buttonEffect->object();
  // The target is read before the next statement drops the scale to 0; in the other order the
  // button would grow from 0 to 0.
  tween::Scale(face, face.localScale(), kPopShowSeconds).SetEase(Ease::OutBack).SetDelay(delay);
  face.set_localScale(0);
}

void QuizPanel::Pop(float delay) {
  tween::Scale(buttonEffect->object(), kSwollenScale, kPopSeconds)
      .SetEase(Ease::OutSine)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(delay);
}

void QuizPanel::ButtonAdditive(float delay) {
  if (!StatusManager::instance().isNeedQuizEffect) return;
  tween::Value(this, 0, 1, kFlashSeconds, [this](float factor) { buttonEffect->colorFactor = factor; })
      .SetEase(Ease::InOutSine)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(delay);
}

void QuizPanel::Breathe(float delay) {
  tween::Scale(buttonEffect->object(), kSwollenScale, kBreathSeconds)
      .SetEase(Ease::OutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .SetDelay(delay);
}

Routine QuizPanel::CountDownTime() {
  // The count is a field, not a local, so that OnApplicationPause can shorten it between two
  // ticks. That may take it below 0, which ends the loop as well. 125 seconds read "2:05".
  for (; _countDownSeconds > 0; --_countDownSeconds) {
    timeText->SetText(
        Format("{0}:{1:00}", _countDownSeconds / kMinute % kMinute, _countDownSeconds % kMinute));
    co_await Seconds(1);
  }
  // Refresh starts by stopping _countDown, so the handle is emptied first to keep it from stopping
  // the routine that makes this call.
  _countDown = {};
  Refresh(QuizStatus::Active, -1, _storyIndex);
}

void QuizPanel::OnApplicationPause(bool paused) {
  const double now = Time::realtimeSinceStartup();
  // Pausing at 100.0 and resuming at 130.7 takes 30 seconds off, as the fraction is dropped. A
  // resume with no pause before it changes nothing.
  if (!paused && _pauseTime) _countDownSeconds -= static_cast<int>(now - *_pauseTime);
  _pauseTime = paused ? std::optional(now) : std::nullopt;
}

void QuizPanel::BeginTutorialIfDue() {
  const StoryDetailController* scene = StoryDetailController::GetInstance();
  const bool isDue =
      scene && _storyIndex == QuizGuideDialog::kStory && _unLockSectionIndex == QuizGuideDialog::kChips;
  // The exchange stands last so that the flag is spent only when the tutorial really starts, not
  // by a Refresh for another story or chip count.
  if (!isDue || PlayerData::guideInfo().isQuizGuideDone() || std::exchange(_hasBegunTutorial, true)) return;
  scene->storyMenu->playPanelView->object().SetActive(false);
  // Keeps a tap from opening the quiz in the half second before the guide appears.
  button().set_enabled(false);
  Invoke(kTutorialDelay, [] { QuizGuideDialog::Show([](QuizGuideDialog& guide) { guide.Step1(); }); });
}

Button& QuizPanel::button() const { return *buttonEffect->object().GetComponent<Button>(); }

QuizDialog* QuizPanel::CurrentQuizDialog() const { return _currentQuizDialog.get(); }

void QuizPanel::Onclick() {
  StoryArchiveController* archive = StoryArchiveController::GetInstance();
  if (!archive) return DoOnClick();
  StoryAnalytics::LogStory(StoryAnalytics::kArchive, SCR_STORY_PASS::CLICK_QUIZ_ACTIVATED, _storyIndex);
  archive->OpenQuiz(_storyIndex);
}

void QuizPanel::DoOnClick() {
  if (_quizStatus == QuizStatus::Active) return OpenQuiz();
  QuizAnalytics::LogOnPicture(SCR_STORY_PASS::CLICK_QUIZ_COUNTING, _storyIndex);
  ShowWaitingTip();
}

void QuizPanel::OpenQuiz() {
  if (!StatusManager::instance().isAutoClickQuziBtn)
    QuizAnalytics::LogOnPicture(SCR_STORY_PASS::CLICK_QUIZ_ACTIVATED, _storyIndex);
  if (InputScrollHelp* swipes = InputScrollHelp::GetInstance()) swipes->set_UseInput(false);
  // Hands over what the last Refresh stored, so that Refresh must have found a question.
  const auto ask = [this](QuizDialog& dialog) {
    _currentQuizDialog = dialog;
    dialog.Init(_quizInfoBean, _quizBean, _storyIndex, _unLockSectionIndex);
  };
  DialogManager::instance().Open<QuizDialog>(Const::Dialog::QUIZ, {this, ask});
}

void QuizPanel::ShowWaitingTip() const {
  using namespace Const::TextKey;
  // Rounds up, so the tip never promises too short a wait: 61 seconds give (61 + 59) / 60 = 2
  // minutes, and 60 give 1.
  const int minutes = (_countDownSeconds + kMinute - 1) / kMinute;
  // A finished story has no further chip to win, so its tip names only the wait; the other tip
  // also names a level.
  const bool isFinished = _storyIndex < PlayerData::storyInfo().unlockStoryIndex();
  const int nextChipLevel = LevelUtil::GetTotalLevelCount(_storyIndex, _unLockSectionIndex);
  MessageManager::instance().ShowTopMessage(isFinished
                                                ? Localize(DLG_STORY_QUIZ_TIP2, minutes)
                                                : Localize(DLG_STORY_QUIZ_TIP1, nextChipLevel, minutes),
                                            kTipSeconds);
}

void QuizPanel::HideQuizWaittingTips() { MessageManager::instance().HideTop(); }

void QuizPanel::Describe(Fields& fields) {
  fields("buttonEffect", buttonEffect)("quizText", quizText)("timeText", timeText);
  fields("buttonEffPosOffet", buttonEffPosOffet).Action("Onclick", this, &QuizPanel::Onclick);
}
