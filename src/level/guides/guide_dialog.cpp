/*
 * Leads the player through the board's guide words, keeping the remaining ones in _words with the
 * current one in front. Opening it lifts the wheel and the selection panel, asks for the first
 * word and raises onStartGuide. From then on CheckAnswer drives it: an accepted word refreshes the
 * list and brings up the next request, and an empty list closes the dialog.
 */
#include "level/guides/guide_dialog.h"

#include "core/const/analytics.h"
#include "core/const/text_key.h"
#include "core/levels/level_bean.h"
#include "engine/ui/selectable.h"
#include "framework/tasks/coroutine_task.h"
#include "framework/text/localization.h"
#include "level/board/word_content.h"
#include "level/level_analytics.h"
#include "level/screen/game_controller.h"
#include "level/wheel/letter_content.h"
#include "level/wheel/selected_panel.h"
#include "ui/messages/move_view.h"
#include "ui/messages/note_text_mask.h"

using namespace BaseFramework;
using Const::Analytics::DLG_GUIDE;

namespace {

constexpr int kWheelOrder = 10;

GameController& Level() { return *GameController::GetInstance(); }
engine::Object& Wheel() { return Level().letterContent->glassMoveView->object(); }

}  // namespace

void GuideDialog::OnEnable() {
  AngelGuideDialog::OnEnable();
  // The first activation belongs to the preparation and must start nothing.
  if (std::exchange(_isFirstEnable, false)) return;
  if (!GameController::GetInstance()) return Close();
  OnNextTap({this, &GuideDialog::OnNoteTap});
  noteTextMask->tapBtn->object().SetActive(false);
  CoroutineTaskExtension::Delay(this, 0.f, &GuideDialog::StartGuide);
}

void GuideDialog::OnNoteTap() {
  LevelAnalytics::LogGuideShown(DLG_GUIDE::CONNECT1);
  noteTextMask->tapBtn->object().SetActive(false);
  StartGuide();
}

void GuideDialog::StartGuide() {
  Lift(Wheel(), kWheelOrder);
  Lift(Level().selectedPanel->object());
  _words = Level().wordContent->GetGuideWords();
  AskForWord(Const::TextKey::DLG_GUIDE_NOTE1);
  // Comes after AskForWord, so that a listener calling GetGuideWord gets the word just asked for.
  // It is raised even when there was no word and the dialog has been told to close.
  onStartGuide();
}

void GuideDialog::AskForWord(std::string_view textKey) {
  if (_words.empty()) return Close();
  Say(AngelAni::AniType::Introduce, Localize(textKey, GetGuideWord()), false);
  Level().wordContent->ChangeToGuideCanvas(GetGuideWord());
}

AnswerType GuideDialog::CheckAnswer(const std::string& word) {
  // Logged before the board judges the word, because the list, and with it the word asked for, may
  // change below.
  if (word == GetGuideWord()) {
    const LevelBean::Words& answers = Level().levelBean()->answers;
    const bool first = !answers.empty() && word == answers.front();
    LevelAnalytics::LogGuideStep(first ? 1 : 2);
    LevelAnalytics::LogGuideShown(first ? DLG_GUIDE::CONNECT1 : DLG_GUIDE::CONNECT2);
  }
  const AnswerType result = Level().wordContent->CheckAnswer(word);
  if (result != AnswerType::Answer) return result;
  // The list is read anew for any accepted answer, whether or not it was the word asked for. From
  // two words, one answer leaves one to ask for, and the next closes the dialog.
  _words = Level().wordContent->GetGuideWords();
  AskForWord(Const::TextKey::DLG_GUIDE_NOTE2);
  return result;
}
