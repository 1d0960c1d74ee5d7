/*
 * Runs the two dialogs around a free coins video: one offers it, the other pays for it. Both read
 * freeCoinVideoFrom to learn whether the shop or the level screen asked, so it must be set before
 * the first opens and stay unchanged until the coins are paid. The coins go into a cache when the
 * second dialog appears, and are added from there when it closes.
 */
#include "services/ads/free_coin_dialogs.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/text/text.h"
#include "framework/text/format.h"
#include "services/ads/reward_video.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using namespace Const::Analytics;
using Const::Value::AD_FREE_COIN;

bool IsFrom(std::string_view place) { return StatusManager::instance().freeCoinVideoFrom == place; }

void LogIfFromShop(const char* action) {
  if (IsFrom(Const::Dialog::SHOP)) AnalyticsUtil::LogEvent(DLG_SHOP_CLOSE_VIDEO::NAME, action);
}

}  // namespace

void FreeCoinNoteDialog::OfferAfterShop() {
  // The last argument reports an ad call even if no video turns out to be ready.
  if (!GameAdManager::IsCanShowAD(Placements::kReward, AD_GAME_REWARD::SHOP_CLOSE, true)) return;
  // Must precede Open, since OnEnable reads it to decide whether to log the showing.
  StatusManager::instance().freeCoinVideoFrom = Const::Dialog::SHOP;
  DialogManager::instance().Open(Const::Dialog::FREE_COIN_NOTE);
}

void FreeCoinNoteDialog::OnEnable() {
  BaseDialog::OnEnable();
  LogIfFromShop(COMMON::SHOW);
}

void FreeCoinNoteDialog::OnDisable() {
  // Logged however the dialog closes, so a click on the watch button is followed by a close event
  // too.
  LogIfFromShop(COMMON::CLOSE);
  BaseDialog::OnDisable();
}

void FreeCoinNoteDialog::OnGoClick() {
  // While it is opening it could not close, and would offer a second video after the first.
  if (dialogStatus != BaseFramework::UI::DialogStatus::Opened) return;
  LogIfFromShop(DLG_SHOP_CLOSE_VIDEO::CLICK_BTN_WATCH);
  Close();
  // The reward dialog is opened from the callback, so the coins are not cached until the video
  // calls it.
  ShowRewardVideo(IsFrom(Const::Dialog::SHOP) ? AD_GAME_REWARD::SHOP_CLOSE : AD_GAME_REWARD::GAME_BUTTON,
                  [] { DialogManager::instance().Open(Const::Dialog::FREE_COIN_DONE); });
}

void FreeCoinNoteDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields.Action("OnGoClick", this, &FreeCoinNoteDialog::OnGoClick);
}

void FreeCoinDoneDialog::OnEnable() {
  BaseDialog::OnEnable();
  coinCountText->SetText(BaseFramework::Format("+{0}", AD_FREE_COIN));
  // The label, the cached amount and the amount that Pay takes out must stay the same number.
  PlayerData::coinInfo().CacheCoin(AD_FREE_COIN);
  // Payment hangs on the closing and not on the button, so Claim needs only to close the dialog.
  OnClose({this, &FreeCoinDoneDialog::Pay});
}

void FreeCoinDoneDialog::Pay() {
  CoinPanelManager::instance().AddCoinFromCache(
      AD_FREE_COIN, coinFlyStart->position(),
      IsFrom(Const::Scene::GAME) ? ACT_GEMS_EARN::VIDEO_GAME_BTN : ACT_GEMS_EARN::VIDEO_SHOP_CLOSE);
}

void FreeCoinDoneDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("coinCountText", coinCountText)("coinFlyStart", coinFlyStart);
  fields.Action("Claim", this, &FreeCoinDoneDialog::Claim);
}
