/*
 * Shows the survey invitation and, later, the reward for having gone. A yes in SurveyDialog marks
 * the survey finished and raises isLeaveToSurvey in StatusManager; SurveyRewardDialog lowers that
 * flag when it is enabled. The reward dialog caches its coins on opening and pays them out of the
 * cache on closing, both with the amount held in _reward.
 */
#include "meta/survey/survey_dialogs.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/bridge/bridge.h"
#include "engine/text/text.h"
#include "framework/log.h"
#include "meta/survey/survey_button.h"
#include "meta/survey/survey_config.h"
#include "services/analytics/analytics_util.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using AnalyticsUtil::LogEvent;

void SurveyDialog::OnEnable() {
  BaseDialog::OnEnable();
  LogEvent(DLG_SURVEY::NAME, COMMON::SHOW, LevelUtil::AanlyticsLevelName());
  const SurveyConfig config = SurveyConfig::Current();
  note1->SetText(config.surveyNote1);
  note2->SetText(config.surveyNote2);
}

void SurveyDialog::OnConfirmClick() {
  // While it is opening it could not close, and could be confirmed for a second reward.
  if (dialogStatus != UI::DialogStatus::Opened) return;
  // OnDisable() reads this to log a yes or a no, so it has to be set before Close().
  _isConfirmed = true;
  // Leaving the Lock state makes IsInvitationDue() false, and it comes before the button is
  // refreshed so that the button can see the new state.
  PlayerData::rateInfo().set_surveyState(RateInfo::SurveyState::Finish);
  StatusManager::instance().isLeaveToSurvey = true;
  SurveyButton::RefreshCurrent();
  Close();
  const std::string address = SurveyConfig::Current().surveyUrl;
  address.empty() ? Log::W(this, "the survey has no web address") : engine::bridge::OpenUrl(address);
}

void SurveyDialog::OnDisable() {
  // Closing in any way but a confirm is logged as a no.
  LogEvent(DLG_SURVEY::NAME, _isConfirmed ? COMMON::CLICK_BTN_YES : COMMON::CLICK_BTN_NO);
  SurveyButton::RefreshCurrent();
  BaseDialog::OnDisable();
}

void SurveyDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("note1", note1)("note2", note2).Action("OnConfirmClick", this, &SurveyDialog::OnConfirmClick);
}

void SurveyRewardDialog::OnEnable() {
  BaseDialog::OnEnable();
  LogEvent(DLG_SURVEY_REWARD::NAME, COMMON::SHOW);
  const SurveyConfig config = SurveyConfig::Current();
  // Kept for Pay(), so that the sum taken from the cache equals the sum put in, even if the
  // configuration changes while the dialog is open.
  _reward = config.surveyRewardGems;
  note1->SetText(config.surveyNote3);
  note2->SetText(config.surveyNote4);
  coinText->SetText(Format("+{0}", _reward));
  StatusManager::instance().isLeaveToSurvey = false;
  PlayerData::coinInfo().CacheCoin(_reward);
  OnClose({this, &SurveyRewardDialog::Pay});
}

void SurveyRewardDialog::Pay() {
  LogEvent(DLG_SURVEY_REWARD::NAME, COMMON::CLICK_BTN_CLAIM);
  // A reward of 0 still logs the claim but flies no coins.
  if (_reward > 0)
    CoinPanelManager::instance().AddCoinFromCache(_reward, coinFlyStart->position(),
                                                  ACT_GEMS_EARN::REWARD_SERVEY);
}

void SurveyRewardDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("coinFlyStart", coinFlyStart)("note1", note1)("note2", note2)("coinText", coinText);
}
