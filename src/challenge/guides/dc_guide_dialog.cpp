#include "challenge/guides/dc_guide_dialog.h"

#include "challenge/quiz/dc_quiz_controller.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/records/guide_info.h"
#include "engine/scene/fields.h"
#include "engine/ui/selectable.h"
#include "framework/extensions/object_extension.h"
#include "framework/text/localization.h"
#include "services/analytics/analytics_util.h"
#include "story/angel_ani.h"
#include "ui/messages/note_text_mask.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;
using QRN2::DC::DCQuizController;

void DCGuideDialog::Start() {
  note->onTapClick.Add(this, &DCGuideDialog::OnNoteTapped);
  Introduce(DCQuizController::instance->buttonChange->object(), Const::TextKey::DLG_DC_GUIDE_CHANGE,
            DLG_GUIDE::DAILY_CHALLENGE1);
}

void DCGuideDialog::ShowStep2() {
  _isStep2 = true;
  LowerButton();
  Introduce(DCQuizController::instance->buttonRemove->object(), Const::TextKey::DLG_DC_GUIDE_REMOVE,
            DLG_GUIDE::DAILY_CHALLENGE2);
}

void DCGuideDialog::Introduce(Object& button, std::string_view textKey, std::string_view label) {
  AnalyticsUtil::LogEvent(DLG_GUIDE::NAME, COMMON::SHOW, label);
  _raised = button;
  ComponentExtension::ChangeCanvasSorting(_raised, Const::Canvas::Layer::GUIDE, 1);
  note->SetText(Localize(textKey));
  angel->PlayAnimation(AngelAni::AniType::Introduce, AngelAni::AniType::Idle_Sky);
  note->DoShow();
}

void DCGuideDialog::LowerButton() {
  ComponentExtension::ChangeCanvasUnsorting(std::exchange(_raised, nullptr), true);
}

void DCGuideDialog::OnNoteTapped() {
  if (!_isStep2) return ShowStep2();
  GuideInfo::instance().isDCGuideDone = true;
  Close();
}

void DCGuideDialog::OnBackClick() { _isStep2 ? Close() : ShowStep2(); }

void DCGuideDialog::Close() {
  LowerButton();
  BaseDialog::Close();
}

void DCGuideDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("note", note)("angel", angel);
}
