/*
 * Counts wrong words and slides the button in when the count reaches a randomly drawn threshold
 * while the player is short of coins. It leaves again after a set time or on a click, which also
 * opens the spin dialog. `_isShowing` stays true until the slide out is complete, so wrong words
 * entered before then are not counted.
 */
#include "level/spin/spin_button.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/base/random.h"
#include "engine/rig/rig_graphic.h"
#include "level/level_analytics.h"
#include "level/motions.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "services/ads/free_button.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Value;
using Const::Analytics::SCR_GAME;

namespace {

/// The head start of the free-coin button, whose place this one takes.
constexpr float kMakeWaySeconds = 0.3f;

}  // namespace

void SpinButton::Start() {
  DrawThreshold();
  object().parent()->SetActive(false);
}

void SpinButton::DrawThreshold() {
  _showFialedCount = engine::Random::Range(SPIN_SHOW_FAILED_COUNT1, SPIN_SHOW_FAILED_COUNT2 + 1);
}

void SpinButton::WordFailedAdd() {
  const StatusManager& status = StatusManager::instance();
  if (_isShowing || (status.isGameSpinShowed && !status.isMultiLuckySpin)) return;
  // The count goes up even when the player has enough coins, and is not reset then. With a
  // threshold of 3, a rich player's third failure shows nothing, but the fourth does if the coins
  // have dropped by then.
  if (++_wordFailedCount < _showFialedCount || PlayerData::coinInfo().coin() >= SPIN_SHOW_COIN_COUNT) return;
  DrawThreshold();
  WordFailedClear();
  Show();
}

void SpinButton::Show() {
  LevelAnalytics::LogGameAction(SCR_GAME::SHOW_BTN_SPIN);
  object().parent()->SetActive(true);
  _isShowing = true;

  const engine::Ref<FreeButton> freeBtn = GameController::GetInstance()->menuFitPanel->freeButton();
  // Read before it is cleared below: it decides both the delay of the slide and whether the free
  // button returns when time runs out.
  const bool isFreeBtnShow = freeBtn->isShowing();
  freeBtn->set_isShowing(false);
  _slide = Motions::SlideAtEdge(object(), true)
               .SetDelay(isFreeBtnShow ? kMakeWaySeconds : 0)
               .OnStart({this, [this] { _graphic->Play(aniName); }});

  const auto giveWay = [this, freeBtn, isFreeBtnShow] {
    if (isFreeBtnShow) freeBtn->set_isShowing(true);
    Hide();
  };
  _hideTask = Invoke(SPIN_BUTTON_SHOW_TIME, {this, giveWay});
}

void SpinButton::Hide() {
  const auto rest = [this] {
    _graphic->player().ClearTracks();
    object().parent()->SetActive(false);
    _isShowing = false;
  };
  // Stops a slide in that may still be running, so that two tweens do not move the button at once.
  _slide.Kill();
  _slide = Motions::SlideAtEdge(object(), false).OnComplete({this, rest});
}

void SpinButton::OnClick() {
  if (GameController::IsBusy()) return;
  LevelAnalytics::LogGameAction(SCR_GAME::CLICK_BTN_SPIN);
  // Without this the timer would still fire after the click and run `Hide` a second time.
  _hideTask.Stop();
  Hide();
  DialogManager::instance().Open(Const::Dialog::GAME_LUCKY_SPIN);
}

void SpinButton::Describe(engine::Fields& fields) {
  fields("graphic", _graphic)("aniName", aniName).Action("OnClick", this, &SpinButton::OnClick);
}
