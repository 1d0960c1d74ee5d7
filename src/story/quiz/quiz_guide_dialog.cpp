/*
 * Runs the quiz tutorial, one step method for each opening of the dialog. A step records its
 * number through Begin, arranges its view, and raises objects such as the hand or the quiz button
 * above the dimming through Lift. Lift notes each raised object in _lifted, and OnDisable lowers
 * them again. The button step and the farewell close on a press of the button they point at; the
 * tap cover and, while closeByBack is set, the back key are the other ways out.
 */
#include "story/quiz/quiz_guide_dialog.h"

#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/extensions/object_extension.h"
#include "story/angel_ani.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_menu.h"
#include "story/quiz/quiz_analytics.h"
#include "story/quiz/quiz_panel.h"
#include "story/verses/story_verse_content.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/messages/note_text_mask.h"

using namespace engine;
using namespace BaseFramework::ComponentExtension;

namespace {

// Indexes into steps. The answer step has no view, so these do not line up with Step:
// kProgressStep is 3, but its view is at 1.
enum View { kButtonView, kProgressView, kFarewellView };

constexpr float kHandDelay = 0.5f, kFarewellDelay = 1;

/// The story scene's play or continue button, if it shows.
Button* WayOn(const StoryDetailController& scene, bool isStoryFinish) {
  Button* button = isStoryFinish ? scene.storyVerseContent->continueBtn.get()
                                 : scene.storyMenu->playPanelView->object().GetComponentInChildren<Button>();
  // A button that cannot be pressed counts as none; pointing at it would leave the farewell with
  // no way to close.
  return button && button->isActiveAndEnabled() && button->interactable() ? button : nullptr;
}

}  // namespace

void QuizGuideDialog::Show(Callback<QuizGuideDialog&> step) {
  DialogManager::instance().Open<QuizGuideDialog>(Const::Dialog::QUIZ_GUIDE, std::move(step));
}

void QuizGuideDialog::Begin(Step step) {
  PlayerData::quizInfo().quizGuideStep = step;
  closeByBack = step == kProgressStep;
  // The number logged is one behind the step being entered: entering kAnswerStep (2) logs 1.
  // OnTabClick logs the 3 for kProgressStep, so the farewell has nothing to log here.
  if (step != kFarewellStep) QuizAnalytics::LogGuideStep(step - 1);
}

void QuizGuideDialog::Step1() {
  const StoryDetailController* scene = StoryDetailController::GetInstance();
  // Comes before Begin, so a step that cannot be shown is neither recorded nor logged.
  if (!scene || scene->isLeaving()) return Close();
  Begin(kButtonStep);
  Greet(*steps[kButtonView]);
  steps[kButtonView]->GetComponentInChildren<NoteTextMask>()->DoShow(true);
  scene->quizPanel().button().set_enabled(true);
  PointAt(scene->quizPanel().button());
}

void QuizGuideDialog::Step2(Vec2 position) {
  // Set on reaching this step, so the guide counts as done even if the later steps are never
  // shown.
  PlayerData::guideInfo().isQuizGuideDone = true;
  Begin(kAnswerStep);
  // Has to precede ShowHand: Lift picks the hand's layer from the dialog's own canvas, which this
  // call re-sorts.
  CoverQuiz(1);
  ShowHand(position);
}

void QuizGuideDialog::Step3(Vec2 position) {
  Begin(kProgressStep);
  CoverQuiz(2);
  steps[kProgressView]->SetActive(true);
  steps[kProgressView]->Find("NoteText")->set_position(position);
  tap->SetActive(true);
}

void QuizGuideDialog::Step4(std::string str, bool isStoryFinish) {
  Begin(kFarewellStep);
  farewellText->SetText(str);
  StartRoutine(SayFarewell(isStoryFinish));
}

Routine QuizGuideDialog::SayFarewell(bool isStoryFinish) {
  // The dialog is already open during the wait, so its background stays invisible until the
  // farewell view appears.
  bgImage->set_alpha(0);
  co_await Seconds(kFarewellDelay);
  bgImage->set_color(bgNormalColor);
  Greet(*steps[kFarewellView]);

  // Looked up after the wait, because the scene may have gone in the meantime.
  const StoryDetailController* scene = StoryDetailController::GetInstance();
  Button* wayOn = scene ? WayOn(*scene, isStoryFinish) : nullptr;
  if (scene) Lift(scene->quizPanel().object(), kOverAll);
  if (wayOn) PointAt(*wayOn);
  // With a button to press, the cover stays off and the back key does not close the guide, so the
  // player moves on by that button. Otherwise a tap or the back key ends it.
  tap->SetActive(!wayOn);
  farewellHint->SetActive(!wayOn);
  closeByBack = !wayOn;
}

void QuizGuideDialog::OnTabClick() {
  if (PlayerData::quizInfo().quizGuideStep() == kProgressStep) QuizAnalytics::LogGuideStep(kProgressStep);
  Close();
}

void QuizGuideDialog::CoverQuiz(int order) {
  ChangeCanvasSorting(object(), Const::Canvas::Layer::DIALOG, order);
}

void QuizGuideDialog::Greet(Object& view) {
  view.SetActive(true);
  view.GetComponentInChildren<AngelAni>()->PlayAnimation(AngelAni::AniType::Introduce,
                                                         AngelAni::AniType::Idle_Sky);
}

void QuizGuideDialog::PointAt(Button& button) {
  Lift(button.object(), kOverGuide, /*takesTouches=*/true);
  button.onClick.Add(this, &QuizGuideDialog::Close);
  // The position is read when the delay ends, so the hand lands where the button is by then.
  Invoke(kHandDelay, {this, [this, target = Ref(button)] { ShowHand(target->object().position()); }});
}

void QuizGuideDialog::ShowHand(Vec2 position) {
  // Order 11 keeps the hand above the quiz panel, which the farewell lifts to 10.
  Lift(*handPanel, kOverAll + 1);
  handPanel->set_position(position);
  handPanel->SetActive(true);
}

void QuizGuideDialog::Lift(Object& view, int order, bool takesTouches) {
  const bool isOverQuiz = object().GetComponent<Canvas>()->sortingLayer == SortingLayer::Dialog;
  ChangeCanvasSorting(view, isOverQuiz ? Const::Canvas::Layer::DIALOG : Const::Canvas::Layer::GUIDE, order,
                      takesTouches);
  _lifted.emplace_back(view);
}

void QuizGuideDialog::OnDisable() {
  // The list is emptied before the loop runs, so a second disable finds nothing left to lower.
  for (const Ref<Object>& view : std::exchange(_lifted, {})) ChangeCanvasUnsorting(view);
  BaseDialog::OnDisable();
}

void QuizGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("tap", tap)("handPanel", handPanel)("steps", steps)("farewellText", farewellText)("farewellHint",
                                                                                           farewellHint);
  fields.Action("OnTabClick", this, &QuizGuideDialog::OnTabClick);
}
