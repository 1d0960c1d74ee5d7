/*
 * Gives the archive scenes their shared arrival and departure. Awake registers the one current
 * screen and waits for the transition to end; Ready then brings in the top menu and the coins. The
 * back key and the back button both pass BeginLeaving, but the key moves the bars out before the
 * scene changes, while the button starts the change first.
 */
#include "story/archive/archive_screen.h"

#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "engine/input/input.h"
#include "resources/remote_res_download_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;

namespace {

constexpr float kPlayOutDelay = 0.5f;

}  // namespace

void ArchiveTopMenu::MoveIn() { moveView->PlayIn(); }

void ArchiveTopMenu::MoveOut() { moveView->PlayOut(); }

void ArchiveTopMenu::OnBackBtnClick() {
  if (ArchiveScreen* screen = ArchiveScreen::Current()) screen->OnBackButton();
}

void ArchiveTopMenu::Describe(Fields& fields) {
  fields("moveView", moveView).Action("OnBackBtnClick", this, &ArchiveTopMenu::OnBackBtnClick);
}

void ArchiveScreen::Awake() {
  // A second screen destroys its object and leaves the registered one in place.
  if (_instance) return object().Destroy();
  _instance = this;
  SceneTransitionManager::instance().onExitCallback.Add(this, &ArchiveScreen::Ready);
  RemoteResDownloadManager::instance().EventEnable(true);
}

void ArchiveScreen::Ready() {
  _ready = true;
  // Ready is meant for one arrival, so it takes itself off the callback.
  SceneTransitionManager::instance().onExitCallback.Remove(this);
  topMenu->MoveIn();
  if (CoinPanel* coins = CoinPanelManager::instance().coinPanel()) coins->Display();
}

void ArchiveScreen::Update() {
  // BeginLeaving stands last because it marks the screen as leaving; tested earlier, a key press
  // over a dialog would block every later way out.
  if (!Input::backPressed() || !_ready || DialogManager::instance().IsDialogShowing() || !BeginLeaving())
    return;
  OnBack({this, [this] { GoBack(/*byKey=*/true); }});
}

void ArchiveScreen::OnBackButton() {
  if (!BeginLeaving()) return;
  GoBack(/*byKey=*/false);
  // The scene change is already under way, so the bars follow half a second later and have nothing
  // to run at their end.
  Invoke(kPlayOutDelay, {this, [this] { OnBack({}); }});
}

bool ArchiveScreen::BeginLeaving() {
  // The flag is never reset here, so the first caller gets true and later ones false, whichever
  // way they try to leave.
  if (std::exchange(_isLeaving, true)) return false;
  RemoteResDownloadManager::instance().EventEnable(false);
  return true;
}

// What follows waits for the top bar: the coin bar refuses to leave while coins are flying to it.
void ArchiveScreen::OnBack(Callback<> onFinish) {
  // If the screen is left before the transition in has ended, Ready would otherwise still run and
  // bring the bars back.
  SceneTransitionManager::instance().onExitCallback.Remove(this);
  topMenu->moveView->PlayOut(std::move(onFinish));
  if (CoinPanel* coins = CoinPanelManager::instance().coinPanel()) coins->moveView->PlayOut();
}
