/*
 * Decides when the wheel helps and which word the hand traces. On the first level the tutorial is
 * prepared in Awake, opened by the first Check and then consulted for words and answers. On later
 * levels that qualify, Check starts an idle wait that ends in StartReGuide. _guideDialog is set
 * only while the tutorial is open, and _isLevel1GuideIntroing holds Check back from the request to
 * open until the tutorial has started.
 */
#include "level/guides/wheel_guide.h"

#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "level/board/word_content.h"
#include "level/guides/guide_dialog.h"
#include "level/screen/game_controller.h"
#include "level/wheel/letter_content.h"
#include "level/wheel/line_controller.h"
#include "level/wheel/single_touch_controller.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;
using namespace Const::Value;

namespace {

constexpr float kPreparedSeconds = 0.2f;
constexpr float kAfterWordSeconds = 0.15f;
constexpr float kApproachSeconds = 1, kStepSeconds = 1;

bool IsFirstLevel() { return PlayerData::levelInfo().unlockIndex() == GUIDE_LEVEL_1; }

bool QualifiesForReGuide() {
  return !IsFirstLevel() && PlayerData::storyInfo().unlockStoryIndex() <= GUIDE_LEVEL_RE_STORY;
}

}  // namespace

void WheelGuide::Awake() {
  // Trace and GuideStop use this without a check, so neither may run before Awake.
  _guidPathMove.emplace(*_handTransform, *_wheel->lineController);
  if (!IsFirstLevel()) return;
  const auto keep = [this](GuideDialog& dialog) {
    _preparedDialog = dialog;
    dialog.onStartGuide.Add(this, &WheelGuide::OnTutorialStarted);
  };
  DialogManager::instance().PrepareDialog<GuideDialog>(Const::Dialog::GUIDE, kPreparedSeconds, {this, keep});
}

AnswerType WheelGuide::CheckAnswer(const std::string& word) {
  return _guideDialog ? _guideDialog->CheckAnswer(word)
                      : GameController::GetInstance()->wordContent->CheckAnswer(word);
}

void WheelGuide::Check() {
  if (_wheel->commonStatus() != CommonStatus::Enable || _isLevel1GuideIntroing) return;
  if (_guideDialog) {
    Trace(_guideDialog->GetGuideWord(), GUIDE_LEVEL_1_LOOPS);
  } else if (IsFirstLevel()) {
    StartRoutine(OpenTutorial());
  } else if (QualifiesForReGuide()) {
    // Stopping the old wait makes the idle time count from the latest rest of the wheel.
    _waitGuideTask.Stop();
    _waitGuideTask = Invoke(GUIDE_CHECK_RE_TIME, {this, &WheelGuide::StartReGuide});
  }
}

void WheelGuide::CheckAfterWord() {
  if (!IsFirstLevel()) return Check();
  // A trace still playing would make StartGuide ignore the next word, so it is stopped first.
  GuideStop();
  _waitGuideTask = Invoke(kAfterWordSeconds, {this, &WheelGuide::Check});
}

Routine WheelGuide::OpenTutorial() {
  // Set before the wait below, or another Check meanwhile would open the tutorial twice.
  _isLevel1GuideIntroing = true;
  _wheel->CancelSwipe();
  while (!_preparedDialog || _preparedDialog->object().activeSelf()) co_await NextFrame();
  DialogManager::instance().Open<GuideDialog>(Const::Dialog::GUIDE, {this, &WheelGuide::OnTutorialOpened});
}

void WheelGuide::OnTutorialOpened(GuideDialog& dialog) {
  _guideDialog = dialog;
  _wheel->touchController->limitObj = dialog.object();
  dialog.OnClose({this, [this](auto&) {
                    // Clearing both returns judging to the board and lifts the limit on touches.
                    _guideDialog = nullptr;
                    _wheel->touchController->limitObj = nullptr;
                  }});
}

void WheelGuide::OnTutorialStarted() {
  // Must be cleared first, since Check returns at once while it is set.
  _isLevel1GuideIntroing = false;
  if (_guideDialog) Check();
}

void WheelGuide::StartReGuide() {
  // Conditions are tested again because the player may have begun a swipe or opened a dialog
  // during the wait. Nothing is rescheduled here; the next Check does that.
  if (!QualifiesForReGuide() || _wheel->isSwiping() || DialogManager::instance().IsDialogShowing()) return;
  const std::vector<std::string> words = GameController::GetInstance()->wordContent->UnansweredWords();
  if (words.empty()) return;
  _waitGuideTask.Stop();
  Trace(words.front(), GUIDE_LEVEL_RE_LOOPS);
}

void WheelGuide::Trace(std::string_view word, int loops) {
  // When the loops run out, Check takes over again and can start a new wait for an idle player.
  _guidPathMove->StartGuide(_wheel->PathOf(word), kApproachSeconds, kStepSeconds, loops,
                            {this, &WheelGuide::Check});
}

void WheelGuide::GuideStop() {
  _waitGuideTask.Stop();
  _guidPathMove->StopGuide();
}

void WheelGuide::Describe(Fields& fields) { fields("wheel", _wheel)("handTransform", _handTransform); }
