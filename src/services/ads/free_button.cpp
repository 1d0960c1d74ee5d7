/*
 * Slides the free coins button in and out, and answers its click. The first click ever opens the
 * explaining dialog, and later ones start the video directly.
 */
#include "services/ads/free_button.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "level/level_analytics.h"
#include "level/motions.h"
#include "level/screen/game_controller.h"
#include "services/ads/reward_video.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Analytics;

void FreeButton::set_isShowing(bool showing) {
  if (std::exchange(_isShowing, showing) == showing) return;
  // Stops a slide still under way, so that two do not move the button at once.
  _slide.Kill();
  _slide = Motions::SlideAtEdge(object(), showing);
}

void FreeButton::OnClick() {
  if (GameController::IsBusy() || !_isShowing) return;
  set_isShowing(false);
  LevelAnalytics::LogGameAction(SCR_GAME::CLICK_BTN_FREE);
  // Set before either path opens a dialog, because the dialogs read it to choose their analytics.
  StatusManager::instance().freeCoinVideoFrom = Const::Scene::GAME;
  if (PlayerData::adInfo().isFreeBtnClicked()) {
    ShowRewardVideo(AD_GAME_REWARD::GAME_BUTTON,
                    [] { DialogManager::instance().Open(Const::Dialog::FREE_COIN_DONE); });
  } else {
    DialogManager::instance().Open(Const::Dialog::FREE_COIN_NOTE);
    PlayerData::adInfo().isFreeBtnClicked = true;
  }
}
