/*
 * Puts a story's quiz button or medal on its picture, and flies the medal between its node and the
 * button's place. Init comes first, as it fetches the record that decides between the two; with a
 * medal node it either shows the medal at once or waits for QuizMedalEvent. A tap sends the medal
 * to the button's place, where it is hidden while the dialog is open, and closing the dialog flies
 * it back to rest.
 */
#include "story/quiz/story_quiz.h"

#include "core/const/screens.h"
#include "engine/rig/rig_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "framework/event_manager.h"
#include "story/archive/archive_detail_controller.h"
#include "story/archive/archive_story_board_panel.h"
#include "story/archive/archive_story_scroll_view.h"
#include "story/detail/story_detail_controller.h"
#include "story/quiz/quiz_analytics.h"
#include "story/quiz/quiz_medal_manager.h"
#include "story/quiz/quiz_medal_panel.h"
#include "story/quiz/quiz_panel.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;
using namespace Const::Analytics;
using BaseFramework::EventManager;
using AnimType = QuizMedalPanel::AnimType;
using QuizStatus = QuizPanel::QuizStatus;

namespace {

constexpr float kRestingScale = 0.3f, kRestingSpeed = 0.5f;
constexpr float kFlightSeconds = 0.35f;

}  // namespace

StoryQuiz* StoryQuiz::OfOpenPicture() {
  if (const auto* reader = ArchiveDetailController::GetInstance()) {
    return reader->contentScrollView->storyBoardPanel->storyQuiz.get();
  }
  const auto* scene = StoryDetailController::GetInstance();
  return scene ? scene->storyQuizPanel.get() : nullptr;
}

void StoryQuiz::Init(int storyIndex) {
  _storyIndex = storyIndex;
  _quizInfoBean = QuizInfo::instance().GetQuizInfoByStoryIndex(storyIndex);
  if (!quizMedalNode) return;
  if (_quizInfoBean->isComplete) return ShowQuizMedal();
  EventManager::instance().RegistEvent<QuizMedalEvent>(this, &StoryQuiz::ShowQuizMedalAnimation);
}

void StoryQuiz::UpdateQuizPanel(bool shouldShow) {
  // The record is read only when the first two tests pass, which lets ResetState call this with
  // false before Init has set it.
  const bool wanted = shouldShow && QuizInfo::instance().isQuizUnlock() && !_quizInfoBean->isComplete;
  quizPanel->object().SetActive(wanted);
  if (!wanted) return quizPanel->Refresh(QuizStatus::Hide);
  const int wait = _quizInfoBean->WaitSeconds();
  // A wait of 0 goes in as Inactive, and Refresh itself turns that into Active.
  quizPanel->Refresh(wait < 0 ? QuizStatus::Active : QuizStatus::Inactive, wait, _storyIndex);
}

void StoryQuiz::ResetState() {
  UpdateQuizPanel(false);
  if (_quizInfoBean) RestQuizInfo();
}

QuizMedalPanel* StoryQuiz::GetQuizMedalPanel() const { return _quizMedalPanel.get(); }

bool StoryQuiz::TakeMedal() {
  // The view is fetched once and then reused. The manager may have none to give, in which case
  // this returns false and the callers show no medal.
  if (!_quizMedalPanel) _quizMedalPanel = QuizMedalManager::instance().GetQuizMedalPanel();
  if (_quizMedalPanel) _quizMedalPanel->PlaceUnder(*quizMedalNode, {this, &StoryQuiz::OnMedalTap});
  return static_cast<bool>(_quizMedalPanel);
}

void StoryQuiz::RestMedal() {
  _quizMedalPanel->object().set_localScale(kRestingScale);
  _quizMedalPanel->PlayAnimation(AnimType::STORY, QuizMedalPanel::SkinOf(_storyIndex), true);
  _quizMedalPanel->graphic->player().set_timeScale(kRestingSpeed);
  _isMedalAway = false;
}

void StoryQuiz::ShowQuizMedal() {
  if (TakeMedal()) RestMedal();
}

void StoryQuiz::ShowQuizMedalAnimation() {
  EventManager::instance().UnRegistEvent<QuizMedalEvent>();
  if (!TakeMedal()) return;
  // PlaceUnder has just centred the medal at full size. Moving it to the button first makes the
  // flight run from there to {0, 0} while it shrinks from 1 to 0.3.
  _quizMedalPanel->object().set_localPosition(ButtonPlace());
  ReturnMedal();
}

void StoryQuiz::ReturnMedal() {
  // After the dialog the medal is inactive and QuizMedalPanel::OnDisable has cleared its tracks,
  // so it has to be switched on and its animation started anew.
  _quizMedalPanel->object().SetActive(true);
  _quizMedalPanel->PlayAnimation(AnimType::HOLDON_MASTER, QuizMedalPanel::SkinOf(_storyIndex), true);
  FlyMedal({0, 0}, kRestingScale, {this, &StoryQuiz::RestMedal});
}

Vec2 StoryQuiz::ButtonPlace() const {
  return quizMedalNode->InverseTransformPoint(quizPanel->button().object().position());
}

void StoryQuiz::FlyMedal(Vec2 place, float scale, Callback<> landed) {
  _isMedalAway = true;
  Object& medal = _quizMedalPanel->object();
  // Tweens left from an earlier flight would pull against the new ones. The two below take the
  // same time, so one completion callback serves both.
  tween::KillAll(medal);
  tween::Scale(medal, scale, kFlightSeconds).SetEase(Ease::Linear);
  tween::LocalMove(medal, place, kFlightSeconds).SetEase(Ease::Linear).OnComplete(std::move(landed));
}

void StoryQuiz::OnMedalTap() {
  // Tests and sets the flag in one step. It can't wait for FlyMedal to set it, because the reader
  // scrolls first and a second tap could arrive meanwhile. RestMedal clears it on landing.
  if (std::exchange(_isMedalAway, true)) return;
  const auto* reader = ArchiveDetailController::GetInstance();
  if (!reader) return ShowQuizMedalDialog();
  reader->contentScrollView->ScrollToTop({this, &StoryQuiz::ShowQuizMedalDialog});
}

void StoryQuiz::ShowQuizMedalDialog() {
  QuizAnalytics::LogOnPicture(SCR_STORY_PASS::CLICK_QUIZ_MEDAL, _storyIndex);
  FlyMedal(ButtonPlace(), 1, {this, &StoryQuiz::OpenMedalDialog});
}

void StoryQuiz::OpenMedalDialog() {
  _quizMedalPanel->object().SetActive(false);
  AnalyticsUtil::LogEvent(DLG_QUIZ_MASTER::NAME, COMMON::SHOW_FROM, "story");
  const auto awaitClose = [this](DialogManager::Dialog& dialog) {
    dialog.OnClose({this, &StoryQuiz::ReturnMedal});
  };
  DialogManager::instance().Open(Const::Dialog::QUIZ_MASTER, {this, awaitClose});
}

void StoryQuiz::OnDestroy() {
  if (_quizMedalPanel) _quizMedalPanel->Dispose();
  // Mirrors Init, which registers for the event only when there is a medal node.
  if (quizMedalNode) EventManager::instance().UnRegistEvent<QuizMedalEvent>();
}

void StoryQuiz::Describe(Fields& fields) {
  fields("quizPanel", quizPanel).Optional("quizMedalNode", quizMedalNode);
}
