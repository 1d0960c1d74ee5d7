/*
 * Runs the tutorials for hints, sticks, extra words and bonus words on top of the running level.
 * Each begins in Start, does nothing without a GameController, and marks itself done in
 * PlayerData. The extra and bonus tutorials move from note to note by replacing the tap action,
 * while the stick tutorial uses two routines with the player's press between them. Whatever is
 * lifted has to be lowered on the way out, or it would go on taking no touches.
 */
#include "level/guides/feature_guides.h"

#include "core/const/analytics.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "level/board/word_content.h"
#include "level/extra/extra_button.h"
#include "level/level_analytics.h"
#include "level/props/hint_button.h"
#include "level/props/stick_button.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "ui/messages/note_text_mask.h"

using namespace engine;
using namespace Const::Analytics;
using namespace Const::TextKey;
using BaseFramework::Localize;
using LevelAnalytics::LogGuideShown;
using enum AngelAni::AniType;

namespace {

constexpr float kStickGuideDelay = 0.5f, kStickRevealSeconds = 1.9f;
constexpr int kStickGuideGift = 2;

// Both helpers dereference the controller unchecked, so they may be used only after a Start has
// found one.
MenuFitPanel& Menus() { return *GameController::GetInstance()->menuFitPanel; }
WordContent& Board() { return *GameController::GetInstance()->wordContent; }

}  // namespace

void HintGuideDialog::Start() {
  if (!GameController::GetInstance()) return;
  LogGuideShown(DLG_GUIDE::HINT);
  Lift(Menus().hintButton()->object());
  Lift(Menus().shuffleButton()->object());
  Say(Introduce, {}, false);
  // The note asks for no tap here, so the clean-up and the free hint hang on the closing of the
  // dialog.
  OnClose({this, &HintGuideDialog::Finish});
}

void HintGuideDialog::Finish() {
  Lower(Menus().hintButton()->object());
  Lower(Menus().shuffleButton()->object());
  Menus().hintButton()->AddFreeCount(_gotitTrans->position(), 1);
  PlayerData::guideInfo().isHintGuideDone = true;
}

void HintGuideDialog::Describe(Fields& fields) {
  AngelGuideDialog::Describe(fields);
  fields("gotitTrans", _gotitTrans);
}

void StickGuideDialog::Start() {
  SetShown(false);
  if (GameController::GetInstance()) StartRoutine(AskForStick());
}

void StickGuideDialog::SetShown(bool shown) {
  // The dialog is made invisible rather than inactive, because its routines have to go on while it
  // is hidden.
  bgImage->set_color(shown ? bgNormalColor : Color::Clear());
  noteTextMask->object().parent()->SetActive(shown);
}

Routine StickGuideDialog::AskForStick() {
  co_await Seconds(kStickGuideDelay);
  while (Board().commonStatus == CommonStatus::Ready) co_await NextFrame();
  SetShown(true);
  StickProps& sticks = PlayerData::proposInfo().stick;
  // The gift has its own flag, separate from isStickGuideDone, which is set only once the button
  // is pressed. A tutorial begun again before that press gives no second gift.
  if (!sticks.isGetStickGuideFreeCount()) {
    sticks.AddFreeCount(kStickGuideGift);
    sticks.isGetStickGuideFreeCount = true;
  }

  StickButton& button = *Menus().stickButton();
  Lift(button.object());
  button.ShowClickAni();
  // Tapping the note must not move things on; the player has to press the stick button.
  noteTextMask->tapBtn->object().SetActive(false);
  Say(Introduce, {}, false);
  // The lifted button takes no touches, so this object is laid at its position to catch the press.
  _stickBtnTemp->set_position(button.object().position());
  _stickBtnTemp->SetActive(true);
  _stickBtnTemp->GetComponent<Button>()->onClick.Add(this, [this] { StartRoutine(StartSticks()); });
  LogGuideShown(DLG_GUIDE::STICK1);
}

Routine StickGuideDialog::StartSticks() {
  // Hidden first, so that a second press cannot start this routine again.
  _stickBtnTemp->SetActive(false);
  noteTextMask->Hide();
  SetShown(false);
  PlayerData::guideInfo().isStickGuideDone = true;
  Board().GuideStick();
  PlayerData::proposInfo().stick.CostFreeCount(ACT_PROPS_COST::GAME_STICK);
  Menus().stickButton()->HideClickAni();

  // The screen stays clear for 1.9 seconds, so that the board can be seen before the second note
  // covers it.
  co_await Seconds(kStickRevealSeconds);
  LogGuideShown(DLG_GUIDE::STICK2);
  SetShown(true);
  noteTextMask->tapBtn->object().SetActive(true);
  Say(Introduce, Localize(DLG_GUIDE_STICK_NOTE_2));
  OnNextTap({this, [this] {
               // The button has stayed lifted through both notes, so it is lowered here, at the
               // very end.
               Lower(Menus().stickButton()->object());
               Close();
             }});
}

void StickGuideDialog::Describe(Fields& fields) {
  AngelGuideDialog::Describe(fields);
  fields("stickBtnTemp", _stickBtnTemp);
}

void ExtraGuideDialog::Start() {
  if (!GameController::GetInstance()) return;
  LogGuideShown(DLG_GUIDE::EXTRAWORD1);
  Lift(Menus().extraButton()->object());
  Say(Celebrate);
  // The first note keeps its own wording; the tap leads to SecondNote, and the one after that to
  // Finish.
  OnNextTap({this, &ExtraGuideDialog::SecondNote});
}

void ExtraGuideDialog::SecondNote() {
  LogGuideShown(DLG_GUIDE::EXTRAWORD2);
  Say(Introduce, Localize(DLG_GUIDE_EXTRAWORD_NOTE_2));
  OnNextTap({this, &ExtraGuideDialog::Finish});
}

void ExtraGuideDialog::Finish() {
  Lower(Menus().extraButton()->object());
  PlayerData::guideInfo().isExtraGuideDone = true;
  Close();
}

void BonusGuideDialog::Start() {
  if (!GameController::GetInstance()) return;
  LogGuideShown(DLG_GUIDE::BONUSWORD1);
  Board().ChangeToBounsGuide();
  Say(Pray);
  OnNextTap({this, &BonusGuideDialog::SecondNote});
}

void BonusGuideDialog::SecondNote() {
  LogGuideShown(DLG_GUIDE::BONUSWORD2);
  Say(Introduce, Localize(DLG_GUIDE_BONUSWORD_NOTE_2, Const::Value::BONUS_REWARD));
  OnNextTap({this, &BonusGuideDialog::Finish});
}

void BonusGuideDialog::Finish() {
  PlayerData::guideInfo().isBonusGuideDone = true;
  // Undoes ChangeToBoundsGuide from Start.
  Board().ChangeWordToNormalBg();
  Close();
}
