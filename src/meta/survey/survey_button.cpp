/*
 * Shows the survey button according to the saved survey state and opens the survey dialog when it
 * is pressed.
 */
#include "meta/survey/survey_button.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "level/level_analytics.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "ui/dialogs/dialog_manager.h"

void SurveyButton::RefreshState() {
  object().SetActive(PlayerData::rateInfo().surveyState() == RateInfo::SurveyState::UnLock);
}

void SurveyButton::RefreshCurrent() {
  const GameController* level = GameController::GetInstance();
  // Does nothing outside a level or when the panel has no button, so it can be called from any
  // screen.
  if (SurveyButton* button = level ? level->menuFitPanel->surveyButton() : nullptr) button->RefreshState();
}

void SurveyButton::OnClick() {
  // Ignores the press while the level is busy, before anything is logged or opened.
  if (GameController::IsBusy()) return;
  LevelAnalytics::LogGameAction(Const::Analytics::SCR_GAME::CLICK_BTN_SURVEY);
  DialogManager::instance().Open(Const::Dialog::SURVEY);
}
