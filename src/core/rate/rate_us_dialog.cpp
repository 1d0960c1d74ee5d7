/*
 * Turns each showing of the dialog into one answer: the button only sets a flag and closes, and
 * the close handler reads that flag to record a finished rating or one more refusal.
 */
#include "core/rate/rate_us_dialog.h"

#include "core/const/analytics.h"
#include "core/levels/level_util.h"
#include "core/rate/rate_util.h"
#include "core/records/player_data.h"
#include "services/analytics/analytics_util.h"

using namespace Const::Analytics;

void RateUsDialog::OnEnable() {
  BaseDialog::OnEnable();
  // Cleared on each showing, so that a yes from an earlier one is not counted again.
  _isLoveIt = false;
  PlayerData::rateInfo().isNewDay = false;
  OnClose({this, &RateUsDialog::OnAnswered});
  AnalyticsUtil::LogEvent(DLG_RATE_US::NAME, COMMON::SHOW, LevelUtil::AanlyticsLevelName());
}

void RateUsDialog::OnLoveItClick() {
  // A click in any state but Opened is dropped.
  if (dialogStatus != BaseFramework::UI::DialogStatus::Opened) return;
  _isLoveIt = true;
  Close();
}

void RateUsDialog::OnAnswered() {
  AnalyticsUtil::LogEvent(DLG_RATE_US::NAME, _isLoveIt ? COMMON::CLICK_BTN_YES : COMMON::CLICK_BTN_NO);
  if (_isLoveIt) {
    PlayerData::rateInfo().rateUsFinish = true;
    RateUtil::RateGame();
  } else {
    PlayerData::rateInfo().rateUsRefuseCount += 1;
  }
}

void RateUsDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Action("OnLoveItClick", this, &RateUsDialog::OnLoveItClick);
}
