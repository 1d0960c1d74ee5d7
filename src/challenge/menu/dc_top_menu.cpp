/*
 * Handles the buttons of the challenge's top bar and its moves in and out. A click does nothing
 * until DCController is ready; then it is logged and opens a dialog or leaves the present screen,
 * and StatusManager is told where the player came from if the next screen wants to know.
 * SwitchStoryBtn wraps a change of the collection button in a move of the bar.
 */
#include "challenge/menu/dc_top_menu.h"

#include "challenge/collection/dc_collect_dialog.h"
#include "challenge/dc_controller.h"
#include "challenge/quiz/dc_quiz_controller.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/status_manager.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace QRN2::DC {

namespace {

constexpr float kSwitchSeconds = 0.25f;

}  // namespace

void DCTopMenu::SwitchStoryBtn(bool shown) {
  const auto comeIn = [this, shown] {
    storyBtn->SetActive(shown);
    MoveIn();
  };
  // The bar is out or on its way out, so there is nothing to play first: the button changes at
  // once and the bar comes in.
  if (moveView->status == MoveView::Status::Out || moveView->status == MoveView::Status::Outting)
    return comeIn();
  // Set on the view itself and not put back here.
  moveView->moveTime = kSwitchSeconds;
  moveView->PlayOut({this, comeIn});
}

void DCTopMenu::OnStoryBtnClick() {
  if (!DCController::instance->isStatusReady()) return;
  LogEvent(SCR_DAILY_CHALLENGE::NAME, SCR_DAILY_CHALLENGE::CLICK_BTN_COLLECTION);
  StatusManager::instance().dcCollectShowFrom = COMMON::DAILY_CHALLENGE;
  DialogManager::instance().Open<DCCollectDialog>(Const::Dialog::DC_COLLECT,
                                                  [](DCCollectDialog& dialog) { dialog.ShowMenu(); });
}

void DCTopMenu::OnBackBtnClick() {
  DCController& scene = *DCController::instance;
  if (!scene.isStatusReady()) return;
  if (scene.isInQuiz()) {
    LogEvent(SCR_DAILY_CHALLENGE_QUIZ::NAME, COMMON::CLICK_BTN_BACK);
    StatusManager::instance().dcMenuShowFrom = COMMON::DAILY_CHALLENGE_QUIZ;
    // Keeps the seconds left before the quiz goes. DCQuizController::Hide stops the clock too, but
    // does not store its reading.
    scene.quizController->QuizPaused();
    scene.ShowDCMenu(false);
  } else {
    LogEvent(SCR_DAILY_CHALLENGE::NAME, COMMON::CLICK_BTN_BACK);
    StatusManager::instance().mapShowFrom = COMMON::DAILY_CHALLENGE;
    LogEvent(SCR_HOME::NAME, COMMON::SHOW_FROM, COMMON::DAILY_CHALLENGE);
    scene.Leave(Const::Scene::LOADING);
  }
}

void DCTopMenu::OnSettingBtnClick() {
  if (!DCController::instance->isStatusReady()) return;
  LogEvent(SCR_DAILY_CHALLENGE_QUIZ::NAME, COMMON::CLICK_BTN_MENU);
  DialogManager::instance().Open(Const::Dialog::SETTING);
}

void DCTopMenu::Describe(Fields& fields) {
  fields("moveView", moveView)("storyBtn", storyBtn);
  fields.Action("OnStoryBtnClick", this, &DCTopMenu::OnStoryBtnClick);
  fields.Action("OnBackBtnClick", this, &DCTopMenu::OnBackBtnClick);
  fields.Action("OnSettingBtnClick", this, &DCTopMenu::OnSettingBtnClick);
}

}  // namespace QRN2::DC
