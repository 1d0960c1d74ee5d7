/*
 * Walks through the quiz's change and remove buttons, lifting one at a time and remembering it in
 * _lifted. It needs a live DCQuizController, whose buttons it borrows.
 */
#include "challenge/guides/dc_guide_dialog.h"

#include "challenge/quiz/dc_quiz_controller.h"
#include "core/const/analytics.h"
#include "core/const/text_key.h"
#include "core/records/guide_info.h"
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;
using namespace Const::TextKey;
using QRN2::DC::DCQuizController;

void DCGuideDialog::Start() {
  Introduce(DCQuizController::instance->buttonChange->object(), DLG_DC_GUIDE_CHANGE,
            DLG_GUIDE::DAILY_CHALLENGE1);
  OnNextTap({this, &DCGuideDialog::ShowStep2});
}

void DCGuideDialog::ShowStep2() {
  _isStep2 = true;
  Introduce(DCQuizController::instance->buttonRemove->object(), DLG_DC_GUIDE_REMOVE,
            DLG_GUIDE::DAILY_CHALLENGE2);
  // Replaces the handler set in Start, so the next tap finishes the guide instead of repeating
  // this step.
  OnNextTap({this, &DCGuideDialog::Finish});
}

void DCGuideDialog::Introduce(engine::Object& button, std::string_view textKey, std::string_view label) {
  AnalyticsUtil::LogEvent(DLG_GUIDE::NAME, COMMON::SHOW, label);
  // The earlier button goes back down before the new one rises, so two are never lifted together.
  if (_lifted) Lower(*_lifted);
  _lifted = button;
  Lift(button);
  Say(AngelAni::AniType::Introduce, BaseFramework::Localize(textKey));
}

void DCGuideDialog::Finish() {
  // Closing with the back button skips this, so the guide remains due.
  GuideInfo::instance().isDCGuideDone = true;
  Close();
}

void DCGuideDialog::Close() {
  if (_lifted) Lower(*_lifted);
  AngelGuideDialog::Close();
}
