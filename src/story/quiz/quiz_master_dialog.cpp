/*
 * Holds two dialogs around a story's medal. QuizMasterDialog hides its texts and button in Awake,
 * plays the medal's entrance in Start, then fades the texts in and finally lets the player
 * continue, which raises QuizMedalEvent. QuizMasterGuideDialog lifts the medal panel of the open
 * picture above its own layer and lowers it again when tapped away.
 */
#include "story/quiz/quiz_master_dialog.h"

#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/event_manager.h"
#include "framework/extensions/object_extension.h"
#include "story/angel_ani.h"
#include "story/quiz/quiz_medal_manager.h"
#include "story/quiz/quiz_medal_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/note_text_mask.h"

using namespace BaseFramework;
using namespace engine;
using AnimType = QuizMedalPanel::AnimType;

namespace {

constexpr float kTextsDelay = 0.25f, kFadeSeconds = 0.35f;
constexpr int kLiftedMedalOrder = 21;

}  // namespace

// The group is added on first use, so the button can be faded and blocked as a whole without one
// in the layout.
CanvasGroup& QuizMasterDialog::continueGroup() const {
  return continueBtn->object().GetOrAddComponent<CanvasGroup>();
}

void QuizMasterDialog::Awake() {
  BaseDialog::Awake();
  titleImg->set_alpha(0);
  storyNameTmp->set_alpha(0);
  descTmp->set_alpha(0);
  continueGroup().set_alpha(0);
  // Stays off until the last fade completes, so the presentation cannot be skipped by an early
  // press.
  continueGroup().interactable = false;
}

void QuizMasterDialog::Start() {
  const int storyIndex = PlayerData::storyInfo().currentStoryIndex;
  // For an unknown story the name text is left as it was.
  if (const StoryBean* story = StoryManager::instance().GetStory(storyIndex)) {
    storyNameTmp->SetText("--- " + story->storyName + " ---");
  }
  _medalAnim = QuizMedalManager::instance().GetQuizMedalPanel();
  // Without the medal's template there is no entrance to wait for, so the texts come in at once.
  if (!_medalAnim) return FadeInTexts();

  const std::string skin = QuizMedalPanel::SkinOf(storyIndex);
  // Runs as the callback of the entrance animation, after Start has returned, which is why it
  // holds its own copy of skin.
  const auto hold = [this, skin] {
    _medalAnim->PlayAnimation(AnimType::HOLDON_MASTER, skin, true);
    FadeInTexts();
  };
  _medalAnim->PlaceUnder(*medalNode);
  _medalAnim->PlayAnimation(AnimType::SHOW_MASTER, skin, false, {this, hold});
}

void QuizMasterDialog::FadeInTexts() {
  // The fades run one after another, so the button starts to work after about 0.25 + 4 × 0.35 =
  // 1.65 seconds.
  Sequence(this)
      .Append(tween::Fade(*titleImg, 1, kFadeSeconds))
      .Append(tween::Fade(*storyNameTmp, 1, kFadeSeconds))
      .Append(tween::Fade(*descTmp, 1, kFadeSeconds))
      .Append(tween::Fade(continueGroup(), 1, kFadeSeconds))
      .SetDelay(kTextsDelay)
      .SetEase(Ease::OutSine)
      .OnComplete({this, [this] { continueGroup().interactable = true; }});
}

void QuizMasterDialog::OnContinueClickedHandler() {
  EventManager::instance().DispatchEvent(QuizMedalEvent());
  Close();
}

void QuizMasterDialog::OnBackClick() {
  // The back key acts as a press of the button, so leaving this way raises the event as well. It
  // does nothing while the button cannot be pressed.
  if (continueBtn->IsInteractable()) OnContinueClickedHandler();
}

void QuizMasterDialog::OnDestroy() {
  BaseDialog::OnDestroy();
  // The panel was taken from QuizMedalManager in Start and has to be given up here; it is null if
  // there was no template.
  if (_medalAnim) _medalAnim->Dispose();
}

void QuizMasterDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("medalNode", medalNode)("titleImg", titleImg)("storyNameTmp", storyNameTmp)("descTmp", descTmp);
  fields("continueBtn", continueBtn)
      .Action("OnContinueClickedHandler", this, &QuizMasterDialog::OnContinueClickedHandler);
}

void QuizMasterGuideDialog::Start() {
  // With no picture open nothing is lifted, but the angel and the note still appear.
  if (const StoryQuiz* quiz = StoryQuiz::OfOpenPicture()) _lifted = quiz->GetQuizMedalPanel();
  if (_lifted)
    ComponentExtension::ChangeCanvasSorting(_lifted->object(), Const::Canvas::Layer::GUIDE, kLiftedMedalOrder,
                                            true);
  angelAni->PlayAnimation(AngelAni::AniType::Idle_Sky, true);
  noteTextMask->DoShow();
}

void QuizMasterGuideDialog::OnTapClick() {
  // Set on the tap and not in Start, so the guide counts as done only once the player has
  // dismissed it.
  PlayerData::guideInfo().isQuizMasterGuideDone = true;
  if (_lifted) ComponentExtension::ChangeCanvasUnsorting(_lifted->object());
  Close();
}

// The lifted medal can be tapped, and then the key belongs to its dialog.
void QuizMasterGuideDialog::OnBackClick() {
  if (!DialogManager::instance().IsDialogShowing(DialogManager::GetAssetName(Const::Dialog::QUIZ_MASTER)))
    OnTapClick();
}

void QuizMasterGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("noteTextMask", noteTextMask)("angelAni", angelAni);
  fields.Action("OnTapClick", this, &QuizMasterGuideDialog::OnTapClick);
}
