/*
 * Turns the player's choice into a call on DCQuizController. _isClickVideo tells Close how it was
 * reached: after a click on the video the outcome is left to ShowRewardVideo, and otherwise Close
 * finishes the day itself.
 */
#include "challenge/quiz/dc_dead_dialog.h"

#include "challenge/quiz/dc_quiz_controller.h"
#include "core/const/analytics.h"
#include "engine/scene/fields.h"
#include "framework/text/format.h"
#include "services/ads/reward_video.h"
#include "services/analytics/analytics_util.h"

using namespace BaseFramework;
using namespace Const::Analytics;

namespace QRN2::DC {

void DCDeadDialog::OnEnable() {
  BaseDialog::OnEnable();
  _isClickVideo = false;
  // The index was raised when the answer was recorded, so this is the number of the question just
  // answered, counted from one.
  _quizCount = DCQuizController::instance->progress().index;
  Report(COMMON::SHOW);
}

void DCDeadDialog::OnWatchClick() {
  if (dialogStatus != UI::DialogStatus::Opened) return;
  Report(COMMON::CLICK_BTN_CONTINUE);
  // Must be set before Close, which would otherwise finish the day before the video starts.
  _isClickVideo = true;
  Close();
  // The callbacks go to the controller, as this dialog has been closed by then.
  DCQuizController* quiz = DCQuizController::instance.get();
  ShowRewardVideo(COMMON::DAILY_CHALLENGE, {quiz, &DCQuizController::AddQuizLife},
                  {quiz, &DCQuizController::OnFinish});
}

void DCDeadDialog::Close() {
  if (dialogStatus != UI::DialogStatus::Opened) return;
  BaseDialog::Close();
  if (_isClickVideo) return;
  Report(COMMON::CLOSE);
  DCQuizController::instance->OnFinish();
}

void DCDeadDialog::Report(std::string_view action) const {
  AnalyticsUtil::LogEvent(DLG_DAILY_CHALLENGE_AD::NAME, action, Format(COMMON::QUIZ_X, _quizCount));
}

void DCDeadDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Action("OnWatchClick", this, &DCDeadDialog::OnWatchClick);
}

}  // namespace QRN2::DC
